import QtQuick

// The white star of the free centre.
Image {
    source: "star.svg"
    sourceSize.width: width * 2
    sourceSize.height: height * 2
    smooth: true
}
