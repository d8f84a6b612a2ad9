/*
 * Fills the QML module "Caldmere" 1.0 with C++ items, the theme singleton and QML files taken from
 * the resources. Type registrations belong to the process and not to one engine, so both functions
 * remember in statics what they have done and can be called again. Skins::initialize() runs the
 * main list before it indexes any skin, since a skin that imports the module needs these names
 * when it loads.
 */
#include "ui/QmlTypes.h"

#include "ui/AbstractSkinnableComponent.h"
#include "ui/BitmapLoaderVisualElement.h"
#include "ui/Clip.h"
#include "ui/SymbolVisualElement.h"
#include "ui/UIProgressBar.h"
#include "ui/buttons/BTabButton.h"
#include "ui/buttons/ClosePopupButton.h"
#include "ui/buttons/LabelButton.h"
#include "ui/buttons/UIToggleButtonComponent.h"
#include "ui/gpu/GpuLayer.h"
#include "ui/kit/Box.h"
#include "ui/kit/KitShape.h"
#include "ui/kit/Skyline.h"
#include "ui/kit/StillPicture.h"
#include "ui/labels/Labels.h"
#include "ui/popups/ModalCoverSprite.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QQmlEngine>
#include <QSet>

namespace caldmere {

void registerQmlTypes() {
    // The flag goes up before the first registration, so each later call, for a new engine as
    // well, returns at once.
    static bool done = false;
    if (done) return;
    done = true;
    const char* const uri = "Caldmere";
    qmlRegisterType<Clip>(uri, 1, 0, "Clip");
    qmlRegisterType<GpuLayer>(uri, 1, 0, "GpuLayer");
    // QML knows this class as Component, a name QtQml also gives to a type of its own. A file that
    // needs both has to qualify one of the imports.
    qmlRegisterType<AbstractSkinnableComponent>(uri, 1, 0, "Component");
    qmlRegisterType<SymbolVisualElement>(uri, 1, 0, "SymbolVisualElement");
    qmlRegisterType<BitmapLoaderVisualElement>(uri, 1, 0, "BitmapLoaderVisualElement");
    qmlRegisterType<MobileBackgroundGameControlElement>(uri, 1, 0, "MobileBackgroundGameControlElement");
    qmlRegisterType<UIButton>(uri, 1, 0, "UIButton");
    qmlRegisterType<LabelButton>(uri, 1, 0, "LabelButton");
    qmlRegisterType<BTabButton>(uri, 1, 0, "BTabButton");
    qmlRegisterType<UIToggleButtonComponent>(uri, 1, 0, "UIToggleButtonComponent");
    qmlRegisterType<ClosePopupButton>(uri, 1, 0, "ClosePopupButton");
    qmlRegisterType<UIProgressBar>(uri, 1, 0, "UIProgressBar");
    // QML can name this type and use its enums and attached members, but an attempt to create one
    // fails with the text given here.
    qmlRegisterUncreatableType<CustomToolTip>(uri, 1, 0, "CustomToolTip", QStringLiteral("one shared instance"));
    qmlRegisterType<PaintedLabel>(uri, 1, 0, "PaintedLabel");
    qmlRegisterType<OutlinedLabel>(uri, 1, 0, "OutlinedLabel");
    qmlRegisterType<BLabel>(uri, 1, 0, "BLabel");
    qmlRegisterType<GlowLabel>(uri, 1, 0, "GlowLabel");
    qmlRegisterType<GlowAndShadowLabel>(uri, 1, 0, "GlowAndShadowLabel");
    qmlRegisterType<DropShadowLabel>(uri, 1, 0, "DropShadowLabel");
    qmlRegisterType<HtmlLabel>(uri, 1, 0, "HtmlLabel");
    qmlRegisterType<KitShape>(uri, 1, 0, "KitShape");
    qmlRegisterType<Box>(uri, 1, 0, "Box");
    qmlRegisterType<StillPicture>(uri, 1, 0, "StillPicture");
    qmlRegisterType<Skyline>(uri, 1, 0, "Skyline");
    // Without a name QML cannot create a BoxBorder, yet it can read and bind the properties of one
    // that another object hands out.
    qmlRegisterAnonymousType<BoxBorder>(uri, 1);
    qmlRegisterType<ModalCoverSprite>(uri, 1, 0, "ModalCoverSprite");
    qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/ui/theme/Theme.qml")), uri, 1, 0, "Theme");
    qmlRegisterType(QUrl(QStringLiteral("qrc:/assets/views/SmoothIconItemRenderer.qml")), uri, 1, 0,
                    "SmoothIconItemRenderer");
    // The popup panel and its close button, for the popups that features skin.
    qmlRegisterType(QUrl(QStringLiteral("qrc:/ui/popups/skins/PopupPanel.qml")), uri, 1, 0, "PopupPanel");
    qmlRegisterType(QUrl(QStringLiteral("qrc:/ui/popups/skins/PopupCloseButton.qml")), uri, 1, 0, "PopupCloseButton");
    // Every piece of the kit, by its file name: adding a piece touches no list.
    QDirIterator kit(QStringLiteral(":/ui/kit"), {QStringLiteral("*.qml")}, QDir::Files);
    // Subfolders are not walked: a piece has to lie directly in the kit's folder. Its file name
    // must start with a capital letter to serve as a QML type.
    while (kit.hasNext()) {
        const QString path = kit.next();
        // The iterator gives ":/ui/kit/Foo.qml"; with "qrc" in front it becomes the address
        // "qrc:/ui/kit/Foo.qml", registered as Foo.
        qmlRegisterType(QUrl(QStringLiteral("qrc") + path), uri, 1, 0,
                        QFileInfo(path).completeBaseName().toUtf8().constData());
    }
}

void registerSkinPieces(std::initializer_list<QString> urls) {
    static QSet<QString> registered;
    for (const QString& url : urls) {
        // The whole address is the key, while the type name is the file name alone. Pieces in
        // different folders therefore need different file names.
        if (registered.contains(url)) continue;
        registered.insert(url);
        qmlRegisterType(QUrl(url), "Caldmere", 1, 0, QFileInfo(url).completeBaseName().toUtf8().constData());
    }
}

}  // namespace caldmere
