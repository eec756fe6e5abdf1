#include "ui/developer/test_button.h"

#include "content/layers/layers_manager.h"

void TestButton::Click() {
    Vantle::Layers::LayersManager::instance->JoinLayer(token);
}
