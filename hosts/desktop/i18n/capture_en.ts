<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="capture.audio"><source></source><translation>Audio</translation></message>
    <message id="capture.photo"><source></source><translation>Photo</translation></message>
    <message id="capture.video"><source></source><translation>Video</translation></message>
    <message id="capture.takePhoto"><source></source><translation>Take a photo</translation></message>
    <message id="capture.recordVideo"><source></source><translation>Record a video</translation></message>
    <message id="capture.recordAudio"><source></source><translation>Record sound</translation></message>
    <message id="capture.gallery"><source></source><translation>Gallery</translation></message>
    <message id="capture.swapCamera"><source></source><translation>Switch camera</translation></message>
    <message id="capture.cancel"><source></source><translation>Cancel</translation></message>
    <message id="capture.noMicrophone"><source></source><translation>Recording sound needs a microphone and your permission to use it.</translation></message>
    <message id="capture.failed"><source></source><translation>That could not be saved. Check your free storage and your connection, then try again.</translation></message>
    <message id="capture.retake"><source></source><translation>Retake</translation></message>
    <message id="capture.useAudio"><source></source><translation>Use Audio</translation></message>
    <message id="capture.usePhoto"><source></source><translation>Use Photo</translation></message>
    <message id="capture.useVideo"><source></source><translation>Use Video</translation></message>
    <message id="capture.play"><source></source><translation>Play full screen</translation></message>
    <message id="capture.share"><source></source><translation>Share</translation></message>
    <message id="capture.processing"><source></source><translation>Preparing…</translation></message>
    <message id="capture.pick"><source></source><translation>Pick</translation></message>
    <message id="capture.nothingToPick"><source></source><translation>Nothing to pick in this folder</translation></message>
</context>
</TS>
