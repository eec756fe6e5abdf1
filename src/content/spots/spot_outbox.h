#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/json.h"

namespace Vantle {

// Makes the calls that tell the server of a new spot, but only on a link that the server has signed in.
// The DDP client would send a waiting call ahead of the resuming "login", and the server would refuse it.
class SpotOutbox : public Component {
public:
    void Send(std::string method, Json parameter);

private:
    struct Call {
        std::string method;
        Json parameter;
    };

    void WhenStarted() override;
    void EndSession();
    void Flush();
    void Transmit(const Call& call);

    std::vector<Call> waiting_;
    std::map<std::string, Call> unanswered_;  // by call id
    bool signedIn_ = false;                   // on the present link
    int session_ = 0;                         // counts the links that have ended
};

}  // namespace Vantle
