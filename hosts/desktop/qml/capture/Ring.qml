import QtQuick

// A circle's outline, drawn clockwise from the top for the share `fill`.
Canvas {
    property real fill: 1
    property color color: "white"
    property real thickness: 4

    onFillChanged: requestPaint()
    onColorChanged: requestPaint()
    onPaint: {
        const context = getContext("2d")
        context.reset()
        if (fill <= 0)
            return
        context.strokeStyle = color
        context.lineWidth = thickness
        context.lineCap = "round"
        context.arc(width / 2, height / 2, (width - thickness) / 2, -Math.PI / 2, (2 * fill - 0.5) * Math.PI)
        context.stroke()
    }
}
