import QtQuick
import Caldmere

// The store's tokens tab, under the part name the store looks for.
TokensTabComponent {
    objectName: "tokensTabComponent"
    visible: false
}
