// Anchors the compiled-in content resources.
