#pragma once
// The close button of the popups: the "BSettingsX" symbol, 40 by 40 unless sized, that keeps its
// drawn size inside a scaled popup. Like every button it acts on the press.

#include "ui/buttons/UIButton.h"

namespace caldmere {

class ClosePopupButton : public UIButton {
    Q_OBJECT
    Q_PROPERTY(double popupScaling READ popupScaling WRITE setPopupScaling)
    Q_PROPERTY(bool invertAppscaling READ invertAppscaling WRITE setInvertAppscaling)
public:
    static inline double naturalWidth = 26;
    static inline double naturalHeight = 26;
    static inline QString LINKAGE_NAME = QStringLiteral("BSettingsX");
    static inline QString DEFAULT_SOUND = QStringLiteral("Button_Click_3");
    // The application object: its "dpiScaling" and "fullScalingAdjustment", and its "dpiResize"
    // notice, which the application hands over when it is made.
    static void setApplication(QObject* application);
    // That object, or null before the application made it; other views read its scales too.
    static QPointer<QObject>& application();

    explicit ClosePopupButton(QQuickItem* parent = nullptr);

    double popupScaling() const { return popupScaling_; }
    // An unset or not-a-number scale counts as 1.
    void setPopupScaling(double scaling);
    bool invertAppscaling() const { return invertAppscaling_; }
    void setInvertAppscaling(bool on);

    // The background's scale on each axis, as the layout update last set it.
    QPointF symbolScale() const { return symbolScale_; }

protected:
    void onBackgroundLoaded() override;
    void skinAttached() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private Q_SLOTS:
    void updateLayout();

private:
    double popupScaling_ = 1;
    bool invertAppscaling_ = false;
    QPointF symbolScale_{1, 1};
    QMetaObject::Connection resize_;
};

}  // namespace caldmere
