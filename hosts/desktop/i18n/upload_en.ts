<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="upload.running"><source></source><translation>Uploading</translation></message>
    <message id="upload.stopped"><source></source><translation>Upload paused</translation></message>
    <message id="upload.retry"><source></source><translation>Tap to retry</translation></message>
</context>
</TS>
