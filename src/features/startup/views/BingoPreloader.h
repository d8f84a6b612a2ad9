#pragma once
// The loading screen: a full-stage background and the loading clip, whose 100-frame bar shows the
// platform's own loading as frames 0 to 80 and the application's start-up progress as 80 to 100.
// It also holds full-screen overlays above the bar (the login screens), each scaled to the stage
// height and centred over a background of its own.

#include "core/contracts/IPreloaderOverlays.h"
#include "ui/Component.h"

#include <QPointer>
#include <optional>

namespace caldmere::startup {

// One overlay: its content, moved so that its bounds start at the holder's origin, and what is
// painted behind it.
class OverlayHolder : public QQuickItem {
    Q_OBJECT
public:
    OverlayHolder(QQuickItem* content, int background, double backgroundAlpha, std::optional<QRectF> explicitBounds,
                  QQuickItem* backgroundShape, QQuickItem* parent);
    QQuickItem* content() const { return content_; }
    int background = -1;
    double backgroundAlpha = 1;
    // The part of the content that fills the stage height; layout scales it in place.
    std::optional<QRectF> explicitBounds;
    QPointer<QQuickItem> contentBackground;
    // Where the background shape lay in the content before the layer stretched it over the
    // screen; it goes back there when the content leaves, so the content can be shown again.
    QRectF backgroundPlace;
    qreal backgroundZ = 0;
    // The colour fill behind the content, when there is a colour and no shape.
    QQuickItem* fill = nullptr;
    bool pendingShow = false;

private:
    QPointer<QQuickItem> content_;
};

class BingoPreloader : public Component, public IPreloaderOverlays {
    Q_OBJECT
    Q_PROPERTY(int barFrame READ barFrame NOTIFY barFrameChanged)
public:
    static inline const QRgb BG_COLOR = 0xFFFFFF;
    static constexpr double CLIP_WIDTH = 860, CLIP_HEIGHT = 700;

    explicit BingoPreloader(QQuickItem* parent = nullptr);
    ~BingoPreloader() override;
    static BingoPreloader* getInstance();

    // The application's start-up progress, in per cent.
    void setExplicitProgressApp(quint32 percent);
    // The platform's own loading and initialisation, in per cent.
    void setPlatformProgress(quint32 percent);
    int loadProgress() const { return loadProgress_; }
    void setLoadProgress(int value);
    bool animationFinished() const { return barFrame_ >= 100; }
    int barFrame() const { return barFrame_; }

    void addOverlay(QQuickItem* content, int background = -1, double backgroundAlpha = 1,
                    std::optional<QRectF> explicitBounds = std::nullopt, QQuickItem* backgroundShape = nullptr);
    // The login screens' form: a colour fill, its opacity and the design rectangle to fit.
    void addOverlay(QQuickItem* overlay, quint32 fill, double opacity, const QRectF& bounds,
                    QQuickItem* background = nullptr) override {
        addOverlay(overlay, int(fill & 0xFFFFFF), opacity, std::optional<QRectF>(bounds), background);
    }
    void removeOverlay(QQuickItem* content) override;
    bool hasOverlay(QQuickItem* overlay) const override { return overlayContainer_ && holderOf(overlay); }
    // The bounds an overlay is laid out with now.
    std::optional<QRectF> overlayBounds(QQuickItem* overlay) const;
    QQuickItem* overlayContainer() const { return overlayContainer_; }
    // Lays the loading clip and the overlays out for the current size.
    void layoutAll();

Q_SIGNALS:
    void barFrameChanged();

protected:
    void skinAttached() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void setBarFrame(int frame);
    void layoutClip();
    void layoutOverlays();
    OverlayHolder* holderOf(QQuickItem* content) const;

    int barFrame_ = 1;
    int loadProgress_ = 0;
    QQuickItem* overlayContainer_ = nullptr;
};

}  // namespace caldmere::startup
