/*
 * Checks that a layer takes its usage from the layer references in the signed-in user's document.
 */
#include "records/layer_set.h"
#include "support/app_test.h"

namespace Vantle::Layers {
namespace {

using FavoritesTest = Testing::AppTest;

TEST_F(FavoritesTest, ALayerIsAFavouriteByTheSignedInUsersReferences) {
    EXPECT_FALSE(Layer("#art").isFavorite());
    // Set before the launch, since the server publishes ownUser as it stands when the client
    // subscribes.
    server.ownUser["layers"] = Json::parse(R"([{"_id":"#art","usage":"favorite"},{"_id":"#food"}])");
    LaunchSignedIn();
    EXPECT_EQ(LayerReferenceSet(Layer("#art")).Find("#art")->usage, "favorite");
    EXPECT_EQ(LayerReferenceSet(Layer("#food")).Find("#food")->usage, std::nullopt);
    EXPECT_FALSE(Layer("#other").isFavorite());
}

}  // namespace
}  // namespace Vantle::Layers
