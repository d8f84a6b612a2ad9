import QtQuick
import Caldmere

// Five bingo balls, one of each column, heaped as a greeting.
Item {
    width: 220; height: 110
    Ball { x: 0; y: 46; width: 60; height: 60; tone: Theme.columns[0] }
    Ball { x: 42; y: 12; width: 66; height: 66; tone: Theme.columns[1] }
    Ball { x: 80; y: 40; width: 70; height: 70; tone: Theme.columns[2] }
    Ball { x: 122; y: 8; width: 64; height: 64; tone: Theme.columns[3] }
    Ball { x: 160; y: 48; width: 60; height: 60; tone: Theme.columns[4] }
}
