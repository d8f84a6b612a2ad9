// The daily prize wheel on the dev server: a new guest's free spin after the welcome, the wheel
// stopping on the server's prize, paying it 2 s later and saying what it won, the rebuy through the store's payment
// sheet, and the pictures of the popup in both layouts.

#include "../settings/SettingsDrive.h"

#include "core/contracts/IDPGModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/events/DPGEvent.h"
#include "core/records/DailyPrizeDTO.h"
#include "features/promotions/models/DPGStates.h"
#include "features/promotions/views/DPGPopupComponent.h"
#include "features/promotions/views/DPGSpinnerComponent.h"
#include "features/promotions/views/SpinnerSlice.h"
#include "platform/Lifecycle.h"
#include "support/Finger.h"
#include "support/Languages.h"
#include "ui/BitmapLoaderVisualElement.h"
#include "ui/buttons/LabelButton.h"
#include "ui/labels/PaintedLabel.h"

#include <QPointer>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// The share of a picture's opaque pixels in the token's red, and in purple.
struct Tones {
    double red = 0, purple = 0;
};
Tones tonesOf(const QImage& picture) {
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    qint64 opaque = 0, red = 0, purple = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QColor c = QColor::fromRgba(argb.pixel(x, y));
            if (c.alpha() < 200) continue;
            ++opaque;
            const int hue = c.hsvHue();
            if (c.hsvSaturation() < 100 || c.value() < 90) continue;
            if (hue >= 335 || hue <= 10) ++red;
            if (hue >= 250 && hue <= 300) ++purple;
        }
    if (opaque == 0) return {};
    return {double(red) / opaque, double(purple) / opaque};
}

// The share of a picture taken by its holes: clear pixels that the clear border does not reach,
// such as a key's keyhole or a lens's whole inside.
double holesOf(const QImage& picture) {
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    const int w = argb.width(), h = argb.height();
    if (w == 0 || h == 0) return 0;
    std::vector<char> reached(size_t(w) * h, 0);
    std::vector<QPoint> open;
    const auto clear = [&](int x, int y) { return qAlpha(argb.pixel(x, y)) < 128; };
    const auto reach = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h || reached[size_t(y) * w + x] || !clear(x, y)) return;
        reached[size_t(y) * w + x] = 1;
        open.emplace_back(x, y);
    };
    for (int x = 0; x < w; ++x) reach(x, 0), reach(x, h - 1);
    for (int y = 0; y < h; ++y) reach(0, y), reach(w - 1, y);
    while (!open.empty()) {
        const QPoint p = open.back();
        open.pop_back();
        reach(p.x() + 1, p.y()), reach(p.x() - 1, p.y()), reach(p.x(), p.y() + 1), reach(p.x(), p.y() - 1);
    }
    qint64 holes = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) holes += clear(x, y) && !reached[size_t(y) * w + x];
    return double(holes) / (double(w) * h);
}

class PrizeWheel : public ::testing::TestWithParam<FormFactor> {};

TEST_P(PrizeWheel, ANewGuestSpinsAfterTheWelcomeAndIsPaidTheServersPrize) {
    SettingsDrive f(GetParam());
    f.login();
    auto dpg = f.get<IDPGModel>();
    auto profile = f.get<IProfileModel>();
    if (f.driver.find(QStringLiteral("collectButton"))) {
        f.driver.tap(QStringLiteral("collectButton"));
        f.driver.advance(3000);
    }
    EXPECT_EQ(popupAround<DPGPopupComponent>(f.driver, "spinner"), nullptr) << "the welcome comes first";
    closeWelcomeOnly(f.driver);
    QPointer<DPGPopupComponent> popup = popupAround<DPGPopupComponent>(f.driver, "spinner");
    ASSERT_NE(popup, nullptr) << "the free spin follows the welcome";
    EXPECT_EQ(dpg->state(), DPGStates::ELIGIBLE);
    auto* spinner = qobject_cast<DPGSpinnerComponent*>(popup->part(QStringLiteral("spinner")));
    ASSERT_NE(spinner, nullptr);
    ASSERT_EQ(spinner->slices().size(), 8);
    // A slice of tokens shows the game's token, the red ticket, as the store and the top bar do.
    int tokenSlices = 0;
    for (const QPointer<SpinnerSlice>& slice : spinner->slices()) {
        ASSERT_TRUE(slice);
        const auto& prize = slice->prize();
        if (!prize || prize->coins() > 0 || prize->tokens() <= 0) continue;
        ++tokenSlices;
        auto* picture = slice->findChild<BitmapLoaderVisualElement*>(QStringLiteral("element"));
        ASSERT_NE(picture, nullptr);
        ASSERT_FALSE(picture->currentBitmap().isNull()) << prize->pictureUrl().toStdString();
        const Tones tones = tonesOf(picture->currentBitmap());
        EXPECT_GT(tones.red, 0.35) << prize->pictureUrl().toStdString();
        EXPECT_LT(tones.purple, 0.02) << prize->pictureUrl().toStdString();
    }
    EXPECT_GE(tokenSlices, 2);
    // A slice of keys shows the game's key, a solid bow with a small keyhole, and not a hollow ring on
    // a handle, which reads as a magnifying glass at the slice's size.
    int keySlices = 0;
    for (const QPointer<SpinnerSlice>& slice : spinner->slices()) {
        const auto& prize = slice->prize();
        if (!prize || prize->keys() <= 0 || prize->coins() > 0 || prize->tokens() > 0) continue;
        ++keySlices;
        auto* picture = slice->findChild<BitmapLoaderVisualElement*>(QStringLiteral("element"));
        ASSERT_NE(picture, nullptr);
        ASSERT_FALSE(picture->currentBitmap().isNull()) << prize->pictureUrl().toStdString();
        EXPECT_LT(holesOf(picture->currentBitmap()), 0.02) << prize->pictureUrl().toStdString();
    }
    EXPECT_GE(keySlices, 1);
    // The slices write their amounts as the language groups numbers, and again on a change of it;
    // the record keeps its own digits.
    int grouped = 0;
    for (const QPointer<SpinnerSlice>& slice : spinner->slices()) {
        const auto& prize = slice->prize();
        if (!prize || prize->coins() != 1500) continue;
        ++grouped;
        EXPECT_EQ(slice->toSliceString(), QStringLiteral("1\r5\r0\r0"));
        auto* value = slice->findChild<QQuickItem*>(QStringLiteral("value"));
        ASSERT_NE(value, nullptr);
        for (const auto& [locale, shown] : {std::pair{"fr_FR", "1\u00a0500"}, std::pair{"es_ES", "1.500"},
                                            std::pair{"ru_RU", "1\u00a0500"}, std::pair{"en_US", "1,500"}}) {
            f.driver.useLocale(QString::fromLatin1(locale));
            EXPECT_EQ(value->property("text").toString(), QString::fromUtf8(shown)) << locale;
        }
    }
    EXPECT_EQ(grouped, 1) << "the wheel has one slice of 1500 coins";
    f.driver.shot(QStringLiteral("prize-wheel"));
    // The run of days reads on either layout: each day's caption 12 px or more and drawn whole.
    expectReadableAndPressableInLanguages(
        f.driver, [&popup] { return popup->part(QStringLiteral("BProgressMeter")); }, "the days",
        QStringLiteral("prize-wheel"));

    const qint32 coinsBefore = profile->coin(), tokensBefore = profile->token();
    tapPart(f.driver, popup.data(), "contextButton");
    f.driver.advance(100);
    EXPECT_EQ(dpg->state(), DPGStates::SPINNING);
    EXPECT_FALSE(popup->part(QStringLiteral("closeButton"))->isVisible());
    f.driver.key(Lifecycle::BackKey);
    f.driver.advance(100);
    ASSERT_TRUE(popup) << "the back key does not close a spinning wheel";
    EXPECT_EQ(popupAround<DPGPopupComponent>(f.driver, "spinner"), popup.data());

    // The answer is in: the stop shows, and the wheel stops by itself 4 s later, 3 s to rest.
    f.driver.advance(1000);
    ASSERT_NE(dpg->winningPrize(), nullptr);
    const auto prize = dpg->winningPrize();
    EXPECT_TRUE(popup->part(QStringLiteral("contextButton"))->isVisible());
    f.driver.advance(4000 + 3000 + 200);
    const double resting = std::fmod(DPGSpinnerComponent::restingAngle(prize->index), 360.0);
    EXPECT_NEAR(std::fmod(spinner->rotation(), 360.0), resting, 0.5) << "stops on the server's prize";
    EXPECT_TRUE(spinner->sliceAt(prize->index)->winning());
    EXPECT_EQ(profile->coin(), coinsBefore) << "paid only 2 s after the stop";
    EXPECT_FALSE(popup->won()) << "the prize is told once the wheel has given it";
    f.driver.advance(2100);
    EXPECT_EQ(profile->coin(), coinsBefore + prize->coins());
    EXPECT_EQ(profile->token(), tokensBefore + prize->tokens());
    EXPECT_EQ(dpg->state(), DPGStates::RE_BUY);
    EXPECT_TRUE(popup->contextButtonText().contains(QStringLiteral("$0.99")))
        << popup->contextButtonText().toStdString();
    // The price of another spin is written as the language writes prices, and follows a change of it.
    for (const auto& [locale, price] : {std::pair{"fr_FR", "0,99\u00a0$"}, std::pair{"ru_RU", "0,99\u00a0$"},
                                        std::pair{"pt_BR", "US$\u00a00,99"}, std::pair{"en_US", "$0.99"}}) {
        f.driver.useLocale(QString::fromLatin1(locale));
        EXPECT_TRUE(popup->contextButtonText().endsWith(QString::fromUtf8(price)))
            << locale << ": " << popup->contextButtonText().toStdString();
    }
    // The popup says what the wheel gave, in place of the call to spin.
    ASSERT_TRUE(popup->won());
    EXPECT_EQ(popup->wonAmount(), SpinnerSlice::amountOf(*prize));
    EXPECT_GT(popup->wonAmount(), 0);
    EXPECT_EQ(popup->wonPictureUrl(), prize->pictureUrl());
    EXPECT_TRUE(popup->part(QStringLiteral("wonGroup"))->isVisible());
    EXPECT_FALSE(popup->part(QStringLiteral("chooseLabel"))->isVisible());
    f.driver.shotInLanguages(QStringLiteral("prize-wheel-won"));
    // The price of another spin stands on its button, centred, whichever language it was last
    // written in.
    auto* again = qobject_cast<LabelButton*>(popup->part(QStringLiteral("contextButton")));
    ASSERT_NE(again, nullptr);
    const QRectF panel = onScreen(popup->part(QStringLiteral("backgroundElement")));
    for (const char* locale : {"en_US", "fr_FR", "ru_RU", "es_ES", "pt_BR", "en_US"}) {
        f.driver.useLocale(QString::fromLatin1(locale));
        f.driver.advance(100);
        QQuickItem* caption = again->shadowLabel();
        QQuickItem* art = again->part(QStringLiteral("backgroundElement"));
        ASSERT_TRUE(caption && art) << locale;
        const QRectF text = onScreen(caption), face = onScreen(art);
        EXPECT_NEAR(text.center().x(), face.center().x(), 2) << locale;
        EXPECT_GE(text.left(), face.left()) << locale;
        EXPECT_LE(text.right(), face.right()) << locale;
        EXPECT_TRUE(panel.contains(face))
            << locale << ": the button ends at " << face.right() << ", the panel at " << panel.right();
        // The first-run arrow points into the close button, clear of the title.
        QQuickItem* arrow = popup->part(QStringLiteral("hintCloseArrow"));
        auto* title = qobject_cast<PaintedLabel*>(popup->part(QStringLiteral("titleLabel")));
        ASSERT_TRUE(arrow && title);
        if (!arrow->isVisible()) continue;
        const QRectF close = onScreen(popup->part(QStringLiteral("closeButton")));
        const QPointF tail = arrow->mapToScene(QPointF(0, 20)), tip = arrow->mapToScene(QPointF(48, 20));
        const QPointF step = tip - tail;
        const double along = QPointF::dotProduct(close.center() - tail, step) / QPointF::dotProduct(step, step);
        const QPointF aim = tail + along * step;
        EXPECT_GT(along, 1.0) << locale << ": the arrow points away from the close button";
        EXPECT_TRUE(close.contains(aim)) << locale << ": the arrow aims at " << aim.x() << "," << aim.y()
                                         << ", beside the close button";
        EXPECT_LT(QLineF(tip, close.center()).length(), close.width()) << locale << ": the tip far from the button";
        EXPECT_FALSE(onScreen(arrow).intersects(inkOf(title))) << locale << ": the arrow is over the title";
    }

    // Bought again through the store: the payment sheet's buy button, then a second spin.
    tapPart(f.driver, popup.data(), "contextButton");
    f.driver.advance(500);
    EXPECT_EQ(dpg->state(), DPGStates::PURCHASING);
    f.driver.tap(QStringLiteral("sheetBuyButton"));
    f.driver.advance(3000);
    EXPECT_EQ(dpg->state(), DPGStates::SPINNING) << "a bought spin turns at once";
    EXPECT_FALSE(popup->won()) << "a new spin clears the last prize";
    EXPECT_TRUE(popup->part(QStringLiteral("chooseLabel"))->isVisible());
    f.driver.advance(12000);
    EXPECT_EQ(dpg->state(), DPGStates::RE_BUY);
    tapPart(f.driver, popup.data(), "closeButton");
    f.driver.advance(500);
    EXPECT_EQ(popupAround<DPGPopupComponent>(f.driver, "spinner"), nullptr);
    EXPECT_EQ(dpg->state(), QString());
}

// Every amount on the wheel stands clear of its hub, in every language's way of grouping digits,
// wherever the wheel has turned: no painted pixel of a label comes within 3 px of the hub's edge.
TEST_P(PrizeWheel, EveryAmountStandsClearOfTheHub) {
    SettingsDrive f(GetParam());
    f.login();
    if (f.driver.find(QStringLiteral("collectButton"))) {
        f.driver.tap(QStringLiteral("collectButton"));
        f.driver.advance(3000);
    }
    closeWelcomeOnly(f.driver);
    QPointer<DPGPopupComponent> popup = popupAround<DPGPopupComponent>(f.driver, "spinner");
    ASSERT_NE(popup, nullptr);
    auto* spinner = qobject_cast<DPGSpinnerComponent*>(popup->part(QStringLiteral("spinner")));
    QQuickItem* hub = popup->part(QStringLiteral("BSpinnerCenter"));
    ASSERT_TRUE(spinner && hub);
    const QRectF hubShown = onScreen(hub);
    const QPointF centre = hubShown.center();
    const double hubRadius = hubShown.width() / 2;
    for (const QString& locale : gameLocales()) {
        f.driver.useLocale(locale);
        for (double turn : {0.0, 22.5}) {
            spinner->setRotation(turn);
            f.driver.advance(100);
            for (const QPointer<SpinnerSlice>& slice : spinner->slices()) {
                auto* value = qobject_cast<PaintedLabel*>(slice->findChild<QQuickItem*>(QStringLiteral("value")));
                ASSERT_NE(value, nullptr);
                if (value->text().isEmpty()) continue;
                const QImage picture = value->render(1.0);
                double nearest = 1e9;
                for (int y = 0; y < picture.height(); ++y)
                    for (int x = 0; x < picture.width(); ++x)
                        if (qAlpha(picture.pixel(x, y)) > 24) {
                            const QPointF shown = value->mapToScene(QPointF(x + 0.5, y + 0.5));
                            nearest = std::min(nearest, std::hypot(shown.x() - centre.x(), shown.y() - centre.y()));
                        }
                EXPECT_GE(nearest, hubRadius + 3)
                    << locale.toStdString() << " at " << turn << ": \"" << value->text().toStdString() << "\" is "
                    << nearest - hubRadius << " px from the hub";
            }
        }
    }
    spinner->setRotation(0);
    f.driver.useLocale(QStringLiteral("en_US"));
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shots, PrizeWheel, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) {
                             return std::string(info.param == FormFactor::Phone ? "Phone" : "Tablet");
                         });

}  // namespace
