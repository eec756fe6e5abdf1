<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="common.close"><source></source><translation>Close</translation></message>
</context>
</TS>
