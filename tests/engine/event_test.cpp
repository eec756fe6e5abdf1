/*
 * Checks how an event treats its listeners: the order of calls, changes made during a raise, and
 * owners that die. The listener's methods append to one list, which therefore shows both who was
 * called and in which order.
 */
#include "engine/event.h"

#include "support/app_test.h"

namespace Vantle::Testing {
namespace {

struct Listener : Tracked {
    void Hear(int value) { heard.push_back(value); }
    void HearTwice(int value) { heard.push_back(2 * value); }
    std::vector<int> heard;
};

TEST(Event, CallsInOrderAndRemovesOneMethodAtATime) {
    Event<int> event;
    Listener listener;
    event.Add(listener, &Listener::Hear);
    event.Add(listener, &Listener::HearTwice);
    event.Add(listener, &Listener::Hear);
    event.Raise(1);
    // Takes away the latest matching registration. Hear and then HearTwice remain, so 5 is heard
    // as 5, 10; removing the first one would give 10, 5.
    event.Remove(listener, &Listener::Hear);
    event.Raise(5);
    EXPECT_THAT(listener.heard, testing::ElementsAre(1, 2, 1, 5, 10));
}

TEST(Event, ListenersMayAddAndRemoveDuringARaise) {
    Event<int> event;
    Listener listener;
    ListenerId self{};
    self = event.Add(listener, [&](int) {
        event.Remove(self);
        event.Remove(listener, &Listener::Hear);
        // None of these twenty is called in the raise that adds them, and Hear is removed before
        // its turn. Only the next raise reaches them, with 2 heard as twenty 4s.
        for (int i = 0; i < 20; ++i) event.Add(listener, &Listener::HearTwice);
    });
    event.Add(listener, &Listener::Hear);
    event.Raise(1);
    EXPECT_TRUE(listener.heard.empty());
    event.Raise(2);
    EXPECT_EQ(listener.heard, std::vector(20, 4));
}

TEST(Event, AListenerMayDestroyTheEventThatCallsIt) {
    auto event = std::make_unique<Event<int>>();
    Listener listener;
    // The text lives in the callback itself, so its 100 characters can only be read after the
    // reset if the callback outlives the event until it returns.
    event->Add(listener, [&, text = std::string(100, 'x')](int) {
        event.reset();
        listener.Hear(static_cast<int>(text.size()));
    });
    event->Add(listener, &Listener::Hear);
    event->Raise(1);
    EXPECT_THAT(listener.heard, testing::ElementsAre(100));
}

TEST(Handle, ListenersCallbacksAndHandlesEndWithTheirOwner) {
    Event<int> event;
    auto listener = std::make_unique<Listener>();
    int calls = 0;
    event.Add(*listener, [&](int) { ++calls; });
    auto callback = WhileAlive(*listener, [&] { ++calls; });
    const Handle<Listener> handle = *listener;
    callback();
    listener.reset();

    event.Raise(1);
    callback();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(event.HasListeners());
    EXPECT_FALSE(handle);
    EXPECT_THROW(*handle, NullHandleError);
}

}  // namespace
}  // namespace Vantle::Testing
