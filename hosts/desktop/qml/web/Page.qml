import QtQuick
import QtWebEngine

// The web engine's view, wired to the browser adapter.
WebEngineView {
    id: page

    // The latest load failed, or the page's process is gone.
    property bool broken: false

    // When the page's process dies, Qt 6.4 takes the item that draws it out of this view. If only the view
    // was hiding that item, it counts as shown from then on, and Qt crashes telling the dead page so.
    function passVisibilityOn() {
        for (let i = 0; i < children.length; ++i) children[i].visible = visible
    }

    objectName: "page"
    profile: browser.profile
    backgroundColor: browser.background
    settings.playbackRequiresUserGesture: !browser.autoplay
    settings.errorPageEnabled: false
    settings.focusOnNavigationEnabled: false
    settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes

    Component.onCompleted: userScripts.collection = [{
        name: "messages",
        sourceCode: browser.messageScript,
        injectionPoint: WebEngineScript.DocumentCreation,
        worldId: WebEngineScript.ApplicationWorld
    }]

    onVisibleChanged: passVisibilityOn()
    onChildrenChanged: Qt.callLater(passVisibilityOn)
    onUrlChanged: if (!browser.isMessage(url)) browser.noteAddress(url)
    onJavaScriptConsoleMessage: (level, line) => browser.noteConsoleLine(line)
    onWindowCloseRequested: browser.requestClose()
    onContextMenuRequested: request => request.accepted = true
    // A message that gets this far came from a frame or a page that the message script does not serve.
    onNavigationRequested: request => { if (browser.isMessage(request.url)) request.reject() }
    onNewWindowRequested: request => {
        if (request.userInitiated && /^https?:/.test(request.requestedUrl)) url = request.requestedUrl
    }
    onRenderProcessTerminated: {
        broken = true
        browser.noteProcessEnded()
    }
    onLoadingChanged: load => {
        if (browser.isMessage(load.url)) return
        if (load.status === WebEngineView.LoadStartedStatus) {
            browser.noteLoadStarted(load.url)
        } else if (load.status === WebEngineView.LoadSucceededStatus) {
            broken = false
            browser.noteLoadSucceeded(load.url)
        } else if (load.status === WebEngineView.LoadFailedStatus) {
            broken = true
            browser.noteLoadFailed(load.errorCode, load.errorString)
        }
    }

    Connections {
        target: browser
        function onLoadRequested(url) { page.url = url }
        function onReloadRequested() { page.reload() }
        function onScriptRequested(id, source) {
            page.runJavaScript(source, answer => browser.noteScriptAnswer(id, answer))
        }
    }
}
