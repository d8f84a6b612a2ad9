#pragma once
// The GPU-drawn face of the slot machine: the machine's background under the cabinet frame, three
// reels seen through the reel overlay, the pays, max-bet, auto-spin and spin buttons, the bet
// picker, the payout box, the pay-line markers, the win, big-win and free-spin animations and the
// tournament panel. The host view makes one and reuses it for every machine; the screen builds the
// strips, starts the reels, lands them on the server's grid, lets the player stop them early, plays
// the reel sounds and tells of presses and of the end of each spin on its own dispatcher.
//
// Its timers (the landing retry, the answer, the stop face, the end of an all-held spin) belong to
// the visit: hiding the screen or preparing another machine cancels them, so nothing of a spin
// runs on after the player has left.

#include "core/contracts/ISlotsGameModel.h"
#include "features/slots/views/SlotsAssetLoader.h"
#include "framework/Bus.h"
#include "platform/Clock.h"
#include "ui/gpu/kit/GpuTexture.h"
#include "ui/gpu/reels/ReelEngine.h"

#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <functional>

namespace caldmere {

class BigWinAnimation;
class ClassicSlotsAutoSpinButton;
class ClassicSlotsSpinButton;
class FreeSpinAnimation;
class GpuBetSelector;
class GpuImage;
class GpuText;
class GpuValueDisplay;
class ITournamentModel;
class PayLines;
class Random;
class SlotReelDTO;
class TextureButton;
class TournamentStatusDisplay;
class WinAnimation;
class WinningLineDTO;

// The screen's own events: their type and nothing else.
class GpuUIEvent : public Cloneable<GpuUIEvent, Event> {
public:
    static inline const QString SPIN_BUTTON_PRESSED = QStringLiteral("gpuUI::SPIN_BUTTON_PRESSED");
    static inline const QString PAYS_BUTTON_PRESSED = QStringLiteral("gpuUI::PAYS_BUTTON_PRESSED");
    static inline const QString MAX_BET_BUTTON_PRESSED = QStringLiteral("gpuUI::MAX_BET_BUTTON_PRESSED");
    static inline const QString AUTO_SPIN_BUTTON_PRESSED = QStringLiteral("gpuUI::AUTO_SPIN_BUTTON_PRESSED");
    static inline const QString REEL_SPIN_FINISHED = QStringLiteral("gpuUI::REEL_SPIN_FINISHED");
    static inline const QString FULL_VIEW_CHANGE = QStringLiteral("fullViewChange");

    explicit GpuUIEvent(QString type) : Cloneable(std::move(type)) {}
};

class ClassicSlotsScreen : public QQuickItem {
    Q_OBJECT
public:
    static constexpr int REELS = 3;
    static constexpr int ROWS = 3;
    static constexpr int STRIP_LENGTH = 43;
    static constexpr double STOP_VALUE = 28;
    static constexpr double ROTATION_RAMP = 0.5;
    static constexpr double FORCED_STOP_TIME = 0.5;
    static constexpr qint64 ALL_HELD_MS = 1000;
    static constexpr qint64 LANDING_SLACK_MS = 10;
    static constexpr double ICON_SIZE = 110;
    // Phones draw their own cabinet (a lower marquee, smaller reels, the same deck) at this scale, so
    // that it stands whole between the 46-unit top bar and the window's foot with every button of
    // its deck at least a finger high; moved so that it stands in the middle of the room right of the
    // tournament panel and the chat, its top just below the bar.
    static constexpr double PHONE_SCALE = 0.755;
    static constexpr double PHONE_SHIFT = 77;
    static constexpr double PHONE_SHIFT_Y = 39;
    // The phone's reel window, in design units, drawn at this share of the tablet's; its deck's
    // controls stand this much higher than the tablet's (the heights of FramePhoneAssetPackage).
    static constexpr double PHONE_WINDOW_SCALE = 0.875;
    static constexpr double PHONE_OVERLAY_Y = 74;
    static constexpr double PHONE_DECK_RISE = 104;
    // The cabinet's picture is opaque from this height of the design down CABINET_HEIGHT units, its
    // marquee included. Tablets draw it a little smaller, its middle where the design has it, so
    // that it stands whole between the top bar and the window's foot.
    static constexpr double CABINET_TOP = 12;
    static constexpr double CABINET_HEIGHT = 676;
    static constexpr double CABINET_MIDDLE_X = 510;
    static constexpr double TABLET_SCALE = 632.0 / CABINET_HEIGHT;
    static constexpr double TABLET_SHIFT = CABINET_MIDDLE_X * (1 - TABLET_SCALE);
    static constexpr double TABLET_SHIFT_Y = 64 - CABINET_TOP * TABLET_SCALE;
    // The reel window, in the middle of the cabinet; the design's left column, which holds the
    // tournament panel and the chat, stands outside the cabinet.
    static constexpr double OVERLAY_X = 195;
    static constexpr double OVERLAY_Y = 120;
    // The bet selector's face is 40 points high, 30 on phones: there it takes touches a little above
    // and below its face, so that a finger finds it.
    static constexpr double PHONE_BET_TOUCH_MARGIN = 7;
    // The least height, in the window's units, of what a finger presses on a phone.
    static constexpr double PHONE_TOUCH_TARGET = 40;
    // The cabinet's marquee, in design units (the heights of FrameAssetPackage and
    // FramePhoneAssetPackage), and the width of its gold rim.
    static constexpr double MARQUEE_TOP = 26;
    static constexpr double MARQUEE_HEIGHT = 38;
    static constexpr double PHONE_MARQUEE_TOP = 18;
    static constexpr double PHONE_MARQUEE_HEIGHT = 31;
    static constexpr double MARQUEE_RIM = 1.5;
    // The free-spin count at the top of its swell: at most this share of the reel window.
    static constexpr double FREE_SPIN_SWELL_SHARE = 0.6;
    static inline const QStringList REEL_NAMES{QStringLiteral("reelOne"), QStringLiteral("reelTwo"),
                                               QStringLiteral("reelThree")};
    static constexpr double REEL_X[REELS] = {20, 235, 450};

    // One reel's strip: the textures, the symbol name at each position, and the first position of
    // each name ("Blank" at 0).
    struct Strip {
        QList<GpuTexture> textures;
        QStringList names;
        QHash<QString, int> map;
    };
    // Every entry of the reel's list comes once per shuffle; when a name of the list did not make it
    // onto the strip (a reel of more than 21 entries), it takes the place of a name that stands twice,
    // so every symbol the server can name is on the strip.
    static Strip makeStrip(const SlotReelDTO& reel, const std::function<GpuTexture(const QString&)>& texture,
                           const GpuTexture& blank, Random& random);

    ClassicSlotsScreen(double designWidth, double designHeight, const QString& layout, QQuickItem* parent = nullptr);
    ~ClassicSlotsScreen() override;

    Bus& hostDispatcher();
    bool isPhone() const { return phone_; }
    bool isSetUp() const { return setUp_; }
    // Builds the parts; the navigator's first show does it, and it runs once.
    void setUp();

    void processSlotsGameModel(std::shared_ptr<ISlotsGameModel> model);
    const std::shared_ptr<ISlotsGameModel>& slotsGameModel() const { return model_; }
    void doSpin();
    void processSpinResult();
    void forceStop();
    void simulateAutoSpinClick();
    void animateWin(const std::vector<std::shared_ptr<WinningLineDTO>>& lines, bool freeSpinsOnly);
    void enableControls(bool enabled = true);
    void reset();
    void updateTournament(const ITournamentModel& model);
    void configureSounds(const QString& type, const QString& sound);
    // Cancels every timer of the spin under way (the host hides the screen).
    void cancelTimers();
    // Reads every caption of the machine from the bundles again: the buttons', the bet's, the
    // payout's and the free-spin count's. The host calls it when the player changes the language;
    // each machine prepared reads them too, for a change made while the screen was away.
    void languageChanged();
    // Plays the big win with its title in the player's words.
    void playBigWin(quint32 amount, quint32 seconds, std::function<void()> onComplete);
    // The words of the big win's title now.
    const QString& bigWinTitleText() const { return bigWinTitleText_; }

    bool isSpinning() const { return spinning_; }
    void setIsSpinning(bool spinning);
    bool hasActiveWinAnimation() const;
    bool hasFullView() const { return fullView_; }
    void setHasFullView(bool fullView);
    bool controlsEnabled() const { return controlsEnabled_; }

    ClassicSlotsSpinButton* spinButton() const { return spinButton_; }
    TextureButton* paysButton() const { return paysButton_; }
    TextureButton* maxBetButton() const { return maxBetButton_; }
    ClassicSlotsAutoSpinButton* autoSpinButton() const { return autoSpinButton_; }
    GpuBetSelector* betSelector() const { return betSelector_; }
    GpuValueDisplay* winDisplay() const { return winDisplay_; }
    GpuText* betCaption() const { return betCaption_; }
    GpuText* payoutCaption() const { return payoutCaption_; }
    BigWinAnimation* bigWinAnimation() const { return bigWinAnimation_; }
    FreeSpinAnimation* freeSpinAnimation() const { return freeSpinAnimation_; }
    WinAnimation* winAnimation() const { return winAnimation_; }
    PayLines* payLines() const { return payLines_; }
    TournamentStatusDisplay* tournamentPanel() const { return tournamentPanel_; }
    ReelMatrix* reelMatrix() const { return reelMatrix_; }
    GpuImage* background() const { return background_; }
    GpuImage* reelOverlay() const { return reelOverlay_; }
    SlotsAssetLoader* assetLoader() const { return loader_; }
    const std::vector<Strip>& strips() const { return strips_; }
    // The minimum spin time now, in seconds.
    double minimumSpinTime() const;

    static SlotsFrameLoader* frameLoader(bool phone);

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void prepareView();
    void loaderReady(SlotsAssetLoader* loader);
    void updateReels();
    void buildReels(const GpuTexture& background);
    void removeReels();
    void layout();
    void startRotation();
    void land();
    void prepareForceStop();
    void spinEnded();
    void press(const QString& type);
    void playConfigured(const QString& type);
    int targetFor(int reel, const std::shared_ptr<SlotSymbolDTO>& symbol);
    std::vector<qint32> heldReels() const;
    bool isHeld(int reel) const;

    double designWidth_, designHeight_;
    bool phone_ = false;
    bool setUp_ = false;
    bool spinning_ = false;
    bool fullView_ = false;
    bool controlsEnabled_ = true;
    std::shared_ptr<ISlotsGameModel> model_;
    std::shared_ptr<Clock> clock_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<Bus> dispatcher_;
    QPointer<SlotsAssetLoader> loader_;
    QPointer<SlotsAssetLoader> waitingFor_;
    QMetaObject::Connection loaderWait_;
    quint64 build_ = 0;
    std::vector<Strip> strips_;
    QHash<QString, QString> sounds_;
    qint64 spinStart_ = 0;
    std::vector<Timer> timers_;

    GpuImage* background_ = nullptr;
    TextureButton* paysButton_ = nullptr;
    TextureButton* maxBetButton_ = nullptr;
    GpuBetSelector* betSelector_ = nullptr;
    GpuValueDisplay* winDisplay_ = nullptr;
    GpuText* betCaption_ = nullptr;
    QString bigWinTitleText_;
    GpuTexture bigWinTitle_;
    GpuText* payoutCaption_ = nullptr;
    ClassicSlotsAutoSpinButton* autoSpinButton_ = nullptr;
    ClassicSlotsSpinButton* spinButton_ = nullptr;
    GpuImage* reelOverlay_ = nullptr;
    WinAnimation* winAnimation_ = nullptr;
    PayLines* payLines_ = nullptr;
    TournamentStatusDisplay* tournamentPanel_ = nullptr;
    BigWinAnimation* bigWinAnimation_ = nullptr;
    FreeSpinAnimation* freeSpinAnimation_ = nullptr;
    QPointer<QQuickItem> reelMask_;
    QPointer<ReelMatrix> reelMatrix_;
};

}  // namespace caldmere
