#pragma once
// The device's rating prompt and analytics. The rating prompt is made with its texts and
// thresholds, counts launches and events, knows whether this version was rated and opens the
// store's rating page. Analytics takes its API key, opens and closes a session and logs events with
// parameters.
//
// The desktop stand-ins do nothing outside the application: they keep what they were asked, for
// tests to read (analytics the latest events alone: a long stay logs some with every round).

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <deque>

namespace caldmere {

struct RateBoxParams {
    QString iosAppId;
    QString title;
    QString message;
    QString rateNowLabel = QStringLiteral("Rate Now");
    QString declineLabel = QStringLiteral("Not Now");
    QString neverAgainLabel = QStringLiteral("Don't ask again");
    int minLaunchesTilPrompt = 3;
    int minEventsTilPrompt = 0;
    int minDaysTilPrompt = 0;
    int coolDownDays = 1;
};

class RatingPrompt {
public:
    virtual ~RatingPrompt() = default;
    virtual bool isSupported() const = 0;
    virtual void create(const RateBoxParams& params) = 0;
    virtual void setAutoPrompt(bool on) = 0;
    virtual void useAmazonStore() = 0;
    virtual void incrementLaunches() = 0;
    virtual void incrementEvents() = 0;
    virtual bool ratedForCurrentVersion() const = 0;
    virtual void openRatingPage() = 0;
};

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void setAndroidApiKey(const QString& key) = 0;
    virtual void setIOSApiKey(const QString& key) = 0;
    virtual void startSession() = 0;
    virtual void stopSession() = 0;
    // The parameters' values go as text.
    virtual void logEvent(const QString& name, const QVariantMap& parameters) = 0;
};

class DesktopRatingPrompt : public RatingPrompt {
public:
    bool isSupported() const override { return supported; }
    void create(const RateBoxParams& given) override {
        ++creations;
        params = given;
    }
    void setAutoPrompt(bool on) override { autoPrompt = on; }
    void useAmazonStore() override { amazon = true; }
    void incrementLaunches() override { ++launches; }
    void incrementEvents() override { ++events; }
    bool ratedForCurrentVersion() const override { return rated; }
    void openRatingPage() override {
        ++ratingPagesOpened;
        rated = true;
    }

    bool supported = true;
    bool rated = false;
    bool autoPrompt = true;
    bool amazon = false;
    int creations = 0;
    int launches = 0;
    int events = 0;
    int ratingPagesOpened = 0;
    RateBoxParams params;
};

class DesktopAnalytics : public Analytics {
public:
    struct Logged {
        QString name;
        QVariantMap parameters;
    };
    void setAndroidApiKey(const QString& key) override { androidKey = key; }
    void setIOSApiKey(const QString& key) override { iosKey = key; }
    void startSession() override {
        ++sessionsStarted;
        inSession = true;
    }
    void stopSession() override {
        ++sessionsStopped;
        inSession = false;
    }
    void logEvent(const QString& name, const QVariantMap& parameters) override {
        events.push_back({name, parameters});
        if (events.size() > KEPT_EVENTS) events.pop_front();
    }

    static constexpr std::size_t KEPT_EVENTS = 256;

    QString androidKey, iosKey;
    bool inSession = false;
    int sessionsStarted = 0;
    int sessionsStopped = 0;
    std::deque<Logged> events;  // the latest KEPT_EVENTS, oldest first
};

}  // namespace caldmere
