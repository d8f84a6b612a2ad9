#pragma once
// The base of a mediator that owns its view: made while the context is configured and kept for its
// life, it holds a sheet that joins the window only while something waits on the player, and hands
// the player's answer back to a desktop stand-in. It deletes the view with itself, and its lines
// are debug lines, written locally only.

#include "core/util/Actor.h"
#include "framework/Mediator.h"
#include "ui/MadeAsQml.h"
#include "ui/Stage.h"
#include "ui/popups/PopupLayer.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>

namespace caldmere {

template <class View>
class OwnedViewMediator : public Mediator, public Loggable {
public:
    void initialize() override {
        if (initialized_) return;
        initialized_ = true;
        view = qobject_cast<View*>(viewObject());
        if (view) connectView();
    }

    void destroy() override {
        for (const auto& connection : connections_) QObject::disconnect(connection);
        connections_.clear();
        if (view) {
            QObject::disconnect(view, &QObject::destroyed, nullptr, nullptr);
            delete view.data();
        }
        Mediator::destroy();
    }

protected:
    // Connects the view and the stand-in it serves, into connections_; once, when there is a view.
    virtual void connectView() = 0;

    // The stage to open the view on, with the view completed as QML would complete it the first
    // time, now that the skins can be made; null when there is no view or no stage yet.
    Stage* stageForView() {
        Stage* stage = PopupLayer::stage();
        if (!view || !stage) return nullptr;
        if (!viewCompleted_) {
            viewCompleted_ = true;
            completeAsQml(view);
        }
        return stage;
    }

    Bus* remoteLogBus() const override { return nullptr; }

    QPointer<View> view;
    QList<QMetaObject::Connection> connections_;

private:
    bool initialized_ = false;
    bool viewCompleted_ = false;
};

}  // namespace caldmere
