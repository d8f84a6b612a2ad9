#include "app/BenchNodes.h"
#include "ui/AbstractSkinnableComponent.h"
#include "ui/PictureItem.h"

#include <QHash>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGNode>
#include <QSGOpacityNode>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <utility>

// The item's own nodes are Qt Quick's, kept in its private part: read here alone, for the bench.
#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>
#include <private/qsgsoftwarerenderer_p.h>

namespace caldmere {
namespace {

struct Tally {
    qsizetype items = 0;
    qsizetype nodes = 0;
    qsizetype drawing = 0;  // geometry and render nodes: what the renderer lists and paints
    qsizetype hiddenNodes = 0;
};

// The nodes below the node (not itself), by what the renderer does with each.
void countBelow(QSGNode* node, Tally& tally) {
    for (QSGNode* child = node->firstChild(); child; child = child->nextSibling()) {
        ++tally.nodes;
        if (child->type() == QSGNode::GeometryNodeType || child->type() == QSGNode::RenderNodeType) ++tally.drawing;
        countBelow(child, tally);
    }
}

QString typeName(QSGNode::NodeType type) {
    static const std::pair<QSGNode::NodeType, const char*> names[] = {
        {QSGNode::BasicNodeType, "basic"},         {QSGNode::GeometryNodeType, "geometry"},
        {QSGNode::TransformNodeType, "transform"}, {QSGNode::ClipNodeType, "clip"},
        {QSGNode::OpacityNodeType, "opacity"},     {QSGNode::RootNodeType, "root"},
        {QSGNode::RenderNodeType, "render"}};
    for (const auto& [each, name] : names)
        if (each == type) return QString::fromLatin1(name);
    return QStringLiteral("other");
}

// The class an item is made of, its QML type's name without the engine's suffix.
QString className(const QQuickItem* item) {
    QString name = QString::fromLatin1(item->metaObject()->className());
    const qsizetype cut = name.indexOf(QLatin1String("_QML"));
    if (cut > 0) name.truncate(cut);
    return name;
}

}  // namespace

QString describeNodes(QQuickWindow* window) {
    if (!window || !window->contentItem()) return QStringLiteral("none");
    QQuickItemPrivate* top = QQuickItemPrivate::get(window->contentItem());
    QSGNode* root = top->itemNodeInstance;
    while (root && root->parent()) root = root->parent();
    if (!root) return QStringLiteral("none");

    // The whole graph by node type, and how many stand below a shut opacity (nothing they draw shows).
    QHash<QString, qsizetype> byType;
    qsizetype total = 0, shut = 0;
    std::function<void(QSGNode*, bool)> walk = [&](QSGNode* node, bool blocked) {
        ++total;
        ++byType[typeName(node->type())];
        if (blocked) ++shut;
        if (node->type() == QSGNode::OpacityNodeType && static_cast<QSGOpacityNode*>(node)->opacity() < 0.001)
            blocked = true;
        for (QSGNode* child = node->firstChild(); child; child = child->nextSibling()) walk(child, blocked);
    };
    walk(root, false);
    // The nodes the renderer reaches: a hidden item's nodes stand outside the graph until it shows.
    QSet<const QSGNode*> inGraph;
    std::function<void(const QSGNode*)> gather = [&](const QSGNode* node) {
        inGraph.insert(node);
        for (const QSGNode* child = node->firstChild(); child; child = child->nextSibling()) gather(child);
    };
    gather(root);

    // Each item's own nodes (its transform, clip, opacity and effect nodes, and what it paints), by its
    // class and by the view it stands in, shown or hidden.
    QHash<QString, Tally> byClass, byView;
    Tally items;
    // Items shown but at no opacity, and their subtree's nodes: walked, never seen.
    QList<std::pair<QQuickItem*, qsizetype>> shutItems;
    QQuickItem* shutBy = nullptr;
    std::function<void(QQuickItem*, bool, const QString&)> visit = [&](QQuickItem* item, bool hidden,
                                                                       const QString& view) {
        QQuickItemPrivate* d = QQuickItemPrivate::get(item);
        hidden = hidden || !item->isVisible() || item->opacity() <= 0;
        QString in = view;
        if (auto* component = qobject_cast<AbstractSkinnableComponent*>(item))
            in = className(component) + QLatin1Char('/') + component->skinName();
        Tally own;
        own.items = 1;
        if (!inGraph.contains(d->itemNodeInstance)) return;
        for (QSGNode* node : {static_cast<QSGNode*>(d->itemNodeInstance), static_cast<QSGNode*>(d->clipNode()),
                              static_cast<QSGNode*>(d->opacityNode()), static_cast<QSGNode*>(d->rootNode())})
            if (node) ++own.nodes;
        if (d->paintNode && inGraph.contains(d->paintNode)) {
            ++own.nodes;
            if (d->paintNode->type() == QSGNode::GeometryNodeType) ++own.drawing;
            countBelow(d->paintNode, own);
        }
        if (hidden) own.hiddenNodes = own.nodes;
        // The top of a part walked and never seen: shown at no opacity, or hidden (kept in the graph
        // under an opacity of none).
        if (!shutBy && (item->opacity() <= 0 || !item->isVisible())) {
            shutBy = item;
            shutItems.emplace_back(item, 0);
        }
        if (shutBy) shutItems.back().second += own.nodes;
        for (Tally* tally : {&byClass[className(item)], &byView[in], &items}) {
            tally->items += own.items;
            tally->nodes += own.nodes;
            tally->drawing += own.drawing;
            tally->hiddenNodes += own.hiddenNodes;
        }
        for (QQuickItem* child : item->childItems()) visit(child, hidden, in);
        if (shutBy == item) shutBy = nullptr;
    };
    visit(window->contentItem(), false, QStringLiteral("window"));

    const auto rows = [](const QHash<QString, Tally>& table, int count) {
        QList<std::pair<QString, Tally>> sorted;
        for (auto it = table.cbegin(); it != table.cend(); ++it) sorted.emplace_back(it.key(), it.value());
        std::sort(sorted.begin(), sorted.end(),
                  [](const auto& a, const auto& b) { return a.second.nodes > b.second.nodes; });
        QStringList shown;
        for (qsizetype i = 0; i < sorted.size() && i < count; ++i)
            shown << QStringLiteral("%1:%2/%3/%4/%5")
                         .arg(sorted[i].first)
                         .arg(sorted[i].second.items)
                         .arg(sorted[i].second.nodes)
                         .arg(sorted[i].second.drawing)
                         .arg(sorted[i].second.hiddenNodes);
        return shown.join(QLatin1Char(' '));
    };
    std::sort(shutItems.begin(), shutItems.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    QStringList shutRows;
    for (qsizetype i = 0; i < shutItems.size() && i < 30; ++i) {
        QStringList chain;
        for (QQuickItem* up = shutItems[i].first; up && chain.size() < 4; up = up->parentItem())
            chain << className(up) + QLatin1Char(':') + up->objectName() +
                         (QQuickItemPrivate::get(up)->explicitVisible ? QString() : QStringLiteral("(hidden)"));
        shutRows << QStringLiteral("%1<%2>").arg(shutItems[i].second).arg(chain.join(QLatin1Char(' ')));
    }
    QStringList types;
    for (auto it = byType.cbegin(); it != byType.cend(); ++it)
        types << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    types.sort();
    return QStringLiteral(
               "%1 nodes (%2), %3 below a shut opacity; %4 items, their own nodes %5, drawing %6, "
               "hidden %7 | by class (items/nodes/drawing/hidden): %8 | by view: %9 | shut: %10")
        .arg(total)
        .arg(types.join(QStringLiteral(", ")))
        .arg(shut)
        .arg(items.items)
        .arg(items.nodes)
        .arg(items.drawing)
        .arg(items.hiddenNodes)
        .arg(rows(byClass, 40))
        .arg(rows(byView, 30))
        .arg(shutRows.join(QLatin1Char(' ')));
}

QRegion drawnInLastFrame(QQuickWindow* window) {
    if (!PictureItem::onSoftwareRenderer(window)) return {};
    auto* renderer = static_cast<QSGSoftwareRenderer*>(QQuickWindowPrivate::get(window)->renderer);
    return renderer ? renderer->flushRegion() : QRegion();
}

}  // namespace caldmere
