#pragma once
// One named state of a state machine; the name never changes once made.

#include <QString>
#include <memory>

namespace caldmere {

class State {
public:
    explicit State(QString name) : name_(std::move(name)) {}
    const QString& name() const { return name_; }

private:
    QString name_;
};

using StatePtr = std::shared_ptr<const State>;

}  // namespace caldmere
