/*
 * Cuts an overlong name and marks the cut with an ellipsis.
 */
#include "core/util/PlayerName.h"

namespace caldmere::PlayerName {

QString held(const QString& name) {
    if (name.size() <= MaxLength) return name;
    qsizetype end = MaxLength;
    // Avoids splitting a surrogate pair; 49 units then remain.
    if (name.at(end - 1).isHighSurrogate()) --end;
    return name.left(end) + QChar(0x2026);
}

}  // namespace caldmere::PlayerName
