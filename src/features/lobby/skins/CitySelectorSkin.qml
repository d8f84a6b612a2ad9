import QtQuick
import Caldmere

// The city picture: one clip per bingo lobby, a frame per city labelled "City_" + the city's key.
// The host sends the clip of the current lobby to the current city's frame.
Item {
    id: skin
    property var hostComponent
    width: 860
    height: 922
    state: "normal"

    Clip {
        id: normalCities
        objectName: "citySelector"
        anchors.fill: parent
        readonly property var keys: ["sanfrancisco", "cairo", "rio", "paris", "newyork", "dubai", "london", "tokyo",
            "mexicocity", "rome", "lasvegas", "sydney", "barcelona", "seattle", "bangkok", "prague"]
        totalFrames: keys.length
        labels: ({ "City_sanfrancisco": 1, "City_cairo": 2, "City_rio": 3, "City_paris": 4, "City_newyork": 5,
                   "City_dubai": 6, "City_london": 7, "City_tokyo": 8, "City_mexicocity": 9, "City_rome": 10,
                   "City_lasvegas": 11, "City_sydney": 12, "City_barcelona": 13, "City_seattle": 14,
                   "City_bangkok": 15, "City_prague": 16 })
        CityArt { anchors.fill: parent; cityKey: normalCities.keys[normalCities.currentFrame - 1] }
    }
    Clip {
        id: specialCities
        objectName: "specialtyCitySelector"
        anchors.fill: parent
        visible: false
        readonly property var keys: ["amsterdam", "hongkong", "berlin", "montecarlo", "washington"]
        totalFrames: keys.length
        labels: ({ "City_amsterdam": 1, "City_hongkong": 2, "City_berlin": 3, "City_montecarlo": 4,
                   "City_washington": 5 })
        CityArt { anchors.fill: parent; cityKey: specialCities.keys[specialCities.currentFrame - 1] }
    }

    states: [
        State { name: "normal" },
        State {
            name: "speciality"
            PropertyChanges { target: normalCities; visible: false }
            PropertyChanges { target: specialCities; visible: true }
        }
    ]
}
