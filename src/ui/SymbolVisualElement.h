#pragma once
// Shows one symbol of the symbol libraries, named by its linkage name or handed over as its
// definition. The element asks the application's symbol registry for the name (also before the
// package that holds it has loaded), makes one instance once the element is in the window,
// stretches it to its own size, and carries out the last frame command that came before the
// instance existed. A skin uses it in a line:
//
//     SymbolVisualElement { objectName: "backgroundElement"; linkageName: "BButtonPrimary" }
//
// "assetLoaded" bubbles as a view event to the views above, so a component hears the viewers of
// its skin by listening on itself. Only the current name's answer is taken: a late answer for an
// earlier name is dropped.

#include "core/util/SymbolRegistry.h"
#include "framework/Mediator.h"
#include "platform/Clock.h"
#include "ui/Clip.h"

#include <QQuickItem>

namespace caldmere {

class SymbolVisualElement : public QQuickItem, public ViewEventSource {
    Q_OBJECT
    Q_PROPERTY(QString linkageName READ linkageName WRITE setLinkageName NOTIFY linkageNameChanged)
    Q_PROPERTY(QVariant frame READ frame WRITE setFrame NOTIFY frameChanged)
    Q_PROPERTY(QQuickItem* asset READ assetItem NOTIFY assetLoaded)
    Q_PROPERTY(bool hasLoaded READ hasLoaded NOTIFY assetLoaded)
    Q_PROPERTY(bool cacheAsBitmap READ cacheAsBitmap WRITE setCacheAsBitmap)
    Q_PROPERTY(bool includeAssetInLayout READ includeAssetInLayout WRITE setIncludeAssetInLayout)
    Q_PROPERTY(bool replaceWithBitmap READ replaceWithBitmap WRITE setReplaceWithBitmap)
public:
    static inline const QString ASSET_LOADED = QStringLiteral("assetLoaded");

    explicit SymbolVisualElement(QQuickItem* parent = nullptr);
    SymbolVisualElement(SymbolDefinitionPtr assetClass, bool cacheAsBitmap, QQuickItem* parent = nullptr);
    ~SymbolVisualElement() override;

    const QString& linkageName() const { return linkageName_; }
    void setLinkageName(const QString& name);
    const SymbolDefinitionPtr& assetClass() const { return assetClass_; }
    void setAssetClass(SymbolDefinitionPtr definition);
    // The clip shown; null before the attach step and when the symbol is not a clip.
    Clip* asset() const { return asset_; }
    QQuickItem* assetItem() const;
    // Shows a clip of the caller's own above the children already there.
    void setAsset(Clip* clip);

    const QVariant& frame() const { return frame_; }
    void setFrame(const QVariant& frame);
    bool hasLoaded() const { return hasLoaded_; }
    bool isPlaying() const;

    Q_INVOKABLE void gotoAndStop(const QVariant& frame);
    Q_INVOKABLE void gotoAndPlay(const QVariant& frame);
    Q_INVOKABLE void play();

    // The pending command: run once by the attach step, or at once when a clip is shown.
    void setOnAssetLoaded(std::function<void()> command);
    // A handler on the shown clip's frame tick; none detaches it.
    void setOnEnterFrame(std::function<void(qint64)> handler);

    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    void setCacheAsBitmap(bool on);
    bool includeAssetInLayout() const { return includeAssetInLayout_; }
    void setIncludeAssetInLayout(bool on);
    bool replaceWithBitmap() const { return replaceWithBitmap_; }
    void setReplaceWithBitmap(bool on);
    // A plain reference slot for the views' own use.
    QPointer<QQuickItem> displayObject;

    // Back to an empty, neutral element: no class, no clip, unscaled at the origin.
    Q_INVOKABLE void reset();

    const std::shared_ptr<SymbolRegistry>& symbolRegistry() const { return registry_; }
    Bus& viewEvents() override { return viewEvents_; }

Q_SIGNALS:
    void linkageNameChanged();
    void frameChanged();
    void assetLoaded();

protected:
    // Gives the element's size to the clip (the size push).
    virtual void invalidateSize();
    // Makes the instance and shows it.
    virtual void attachAsset();
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    enum class Command { Stop, Play, PlayHere };
    void issue(Command command, const QVariant& frame);
    void apply(Command command, const QVariant& frame);
    void setPending(std::function<void()> command);
    void onSymbol(const std::shared_ptr<SymbolEvent>& answer);
    void withdraw(const QString& name);
    void removeShown();
    void attachFrameHandler();

    QString linkageName_;
    SymbolDefinitionPtr assetClass_;
    QPointer<Clip> asset_;
    QPointer<QQuickItem> shown_;
    QVariant frame_;
    bool hasLoaded_ = false;
    bool waitingForStage_ = false;
    bool cacheAsBitmap_ = false;
    bool includeAssetInLayout_ = true;
    bool replaceWithBitmap_ = false;
    std::function<void()> pending_;
    std::function<void(qint64)> onEnterFrame_;
    FrameListener frameTicks_;
    std::shared_ptr<SymbolRegistry> registry_;
    std::shared_ptr<Clock> clock_;
    QStringList requested_;
    Bus viewEvents_;
};

}  // namespace caldmere
