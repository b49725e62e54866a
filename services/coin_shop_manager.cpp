// TODO(coin shop): the panel, its two variants and the banner on close.
#include "services/coin_shop_manager.hpp"

namespace zv {

Ref<CoinShopManager> CoinShopManager::Instance;

void CoinShopManager::Describe(FieldSet&) {}
void CoinShopManager::OpenShopPanel() {}
void CoinShopManager::CloseShopMenuPanel() {}

}  // namespace zv
