#pragma once
// A container of named GPU-drawn screens that shows one at a time, sized to its content within a
// maximum width and height.

#include <QHash>
#include <QPointer>
#include <QQuickItem>

namespace caldmere {

class ScreenNavigator : public QQuickItem {
    Q_OBJECT
public:
    explicit ScreenNavigator(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    // The navigator takes the screen; a name already held keeps its first screen.
    void addScreen(const QString& name, QQuickItem* screen);
    bool hasScreen(const QString& name) const { return screens_.contains(name); }
    QQuickItem* screen(const QString& name) const { return screens_.value(name); }
    // Shows the screen of the name, hiding the one shown before; an unknown name shows nothing.
    QQuickItem* showScreen(const QString& name);
    // Deletes the screen of the name; the active one is cleared first.
    void removeScreen(const QString& name);
    QQuickItem* activeScreen() const { return active_; }
    QString activeScreenName() const { return activeName_; }
    void clearScreen();
    int screenCount() const { return int(screens_.size()); }

    double maxWidth = 0;
    double maxHeight = 0;
    bool sizeToContent = false;

private:
    void fitToContent();

    QHash<QString, QPointer<QQuickItem>> screens_;
    QPointer<QQuickItem> active_;
    QString activeName_;
};

}  // namespace caldmere
