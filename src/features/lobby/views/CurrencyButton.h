#pragma once
// A currency counter of the navigation bar: a new amount is never jumped to but counted to in one
// second, with a signed change label that floats up and fades, a gain clip and, for rises after the
// first, a sound. Amounts are shown one after another in the order they arrive. While the slot
// machine shows on a device (suspendAnimations), amounts show at once.

#include "platform/Clock.h"
#include "platform/Tweens.h"
#include "ui/Component.h"

#include <deque>

namespace caldmere {

class Random;

class CurrencyButton : public Component {
    Q_OBJECT
    Q_PROPERTY(quint32 currencyValue READ currencyValue NOTIFY currencyValueChanged)
    Q_PROPERTY(qint32 currency WRITE setCurrency READ targetCurrencyValue NOTIFY currencyValueChanged)
    Q_PROPERTY(QString linkageName READ linkageName WRITE setLinkageName NOTIFY lookChanged)
    Q_PROPERTY(quint32 deltaColor READ deltaColor WRITE setDeltaColor NOTIFY lookChanged)
    Q_PROPERTY(qint32 buyButtonX READ buyButtonX WRITE setBuyButtonX NOTIFY lookChanged)
    Q_PROPERTY(qint32 labelX READ labelX WRITE setLabelX NOTIFY lookChanged)
    Q_PROPERTY(double deltaDrop READ deltaDrop WRITE setDeltaDrop NOTIFY lookChanged)
    Q_PROPERTY(QString updateSoundName READ updateSoundName WRITE setUpdateSoundName NOTIFY lookChanged)
    Q_PROPERTY(int currencyFontSize READ currencyFontSize NOTIFY currencyStyleChanged)
public:
    static constexpr qint32 UPDATE_TIME = 1;
    static constexpr qint64 SOUND_DELAY_MAX_MS = 250;
    static constexpr double DELTA_START_Y = 40;
    static constexpr double DELTA_END_Y = 30;
    // While set, every currency button shows new amounts at once.
    static inline bool suspendAnimations = false;

    explicit CurrencyButton(QQuickItem* parent = nullptr);
    ~CurrencyButton() override;

    quint32 currencyValue() const { return currencyValue_; }
    qint32 targetCurrencyValue() const { return targetCurrencyValue_; }
    // Hands the button a new amount.
    void setCurrency(qint32 amount);

    QString linkageName() const { return linkageName_; }
    void setLinkageName(const QString& name);
    quint32 deltaColor() const { return deltaColor_; }
    void setDeltaColor(quint32 color);
    qint32 buyButtonX() const { return buyButtonX_; }
    void setBuyButtonX(qint32 x);
    qint32 labelX() const { return labelX_; }
    void setLabelX(qint32 x);
    // How much lower than usual the change label rises: a bar that stands over other content
    // lets it rise wholly below its own foot.
    double deltaDrop() const { return deltaDrop_; }
    void setDeltaDrop(double drop);
    QString updateSoundName() const { return updateSoundName_; }
    void setUpdateSoundName(const QString& name);

    // The shared currency text style: its font size holds for every currency button at once.
    static int currencyFontSize() { return currencyFontSize_; }
    static void setCurrencyFontSize(int size);
    static constexpr int DEFAULT_CURRENCY_FONT_SIZE = 20;

    bool animationIsRunning() const { return animationIsRunning_; }
    std::size_t pendingCount() const { return targets_.size(); }

Q_SIGNALS:
    void currencyValueChanged();
    void lookChanged();
    void currencyStyleChanged();

private:
    void showNext();
    void startCount(qint32 target);
    void endCount();
    void setCurrencyValue(double value);
    void playUpdateSound();

    static inline int currencyFontSize_ = DEFAULT_CURRENCY_FONT_SIZE;
    static QSet<CurrencyButton*>& all();

    std::shared_ptr<Clock> clock_;
    std::shared_ptr<Random> random_;
    std::unique_ptr<Tweens> tweens_;
    quint32 currencyValue_ = 0;
    QString linkageName_;
    quint32 deltaColor_ = 0xFFFFFF;
    qint32 buyButtonX_ = 128;
    qint32 labelX_ = 34;
    double deltaDrop_ = 0;
    QString updateSoundName_;
    std::deque<qint32> targets_;
    qint32 targetCurrencyValue_ = 0;
    qint32 delta_ = 0;
    bool animationIsRunning_ = false;
    bool firstRun_ = true;
    Timer sound_;
};

}  // namespace caldmere
