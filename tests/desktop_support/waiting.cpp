/*
 * Hands the caller's condition to Qt's polling wait, turning seconds into whole milliseconds: 0.25
 * becomes 250.
 */
#include "desktop_support/waiting.h"

#include <QTest>

namespace Vantle::Testing {

bool WaitFor(const std::function<bool()>& condition, double limitSeconds) {
    return QTest::qWaitFor([&] { return condition(); }, static_cast<int>(limitSeconds * 1000));
}

}  // namespace Vantle::Testing
