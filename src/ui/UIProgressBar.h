#pragma once
// A fraction as a horizontal meter drawn by the symbol "BProgressBarNew", whose children "bg" and
// "meter" are the bar and its filled part. Sizes and progress given before the symbol is in are
// kept and applied once it is, and a new width keeps the progress shown.
//
//     UIProgressBar { objectName: "owned"; width: 200; height: 18; progress: 100 * owned / all }

#include "ui/AbstractSkinnableComponent.h"
#include "ui/SymbolVisualElement.h"

#include <optional>

namespace caldmere {

class UIProgressBar : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(double progress READ progress WRITE setProgress)
    Q_PROPERTY(bool useNativeOffsets READ useNativeOffsets WRITE setUseNativeOffsets)
public:
    static inline const QString SYMBOL = QStringLiteral("BProgressBarNew");

    explicit UIProgressBar(QQuickItem* parent = nullptr);

    QUrl skinClass() const override;

    // Percent, 0 to 100.
    double progress() const { return progress_.value_or(0); }
    void setProgress(double percent);
    bool useNativeOffsets() const { return useNativeOffsets_; }
    void setUseNativeOffsets(bool on) { useNativeOffsets_ = on; }

    QQuickItem* background() const { return background_; }
    QQuickItem* meter() const { return meter_; }

protected:
    void skinAttached() override;
    void skinDetached() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void readClips();
    void applyWidth(double width);
    void applyHeight(double height);
    void applyProgress();

    std::optional<double> progress_;
    bool useNativeOffsets_ = false;
    QPointer<SymbolVisualElement> content_;
    QPointer<QQuickItem> background_, meter_;
    double rememberedWidth_ = 0, rememberedHeight_ = 0;
    double widthMargin_ = 0, heightMargin_ = 0;
    QMetaObject::Connection loaded_;
};

// The one tool tip of the game: a title, a message and a line of statistics. Every create()
// refills the one instance, so two never show at once; the caller puts it where it shows.
class CustomToolTip : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString message READ message NOTIFY textsChanged)
    Q_PROPERTY(QString stats READ stats NOTIFY textsChanged)
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    static CustomToolTip* instance();
    static CustomToolTip* create(const QString& title, const QString& message, const QString& stats = QString());

    QUrl skinClass() const override;

    const QString& title() const { return title_; }
    const QString& message() const { return message_; }
    const QString& stats() const { return stats_; }
    // The tool tip's text of the framework's contract: always empty.
    QString text() const { return {}; }
    void setText(const QString&) {}

    // Its laid-out width, plus half of the application's width beyond 800.
    double reportedWidth() const;

Q_SIGNALS:
    void textsChanged();

protected:
    void skinAttached() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    explicit CustomToolTip(QQuickItem* parent = nullptr);
    void resize();

    QString title_, message_, stats_;
};

}  // namespace caldmere
