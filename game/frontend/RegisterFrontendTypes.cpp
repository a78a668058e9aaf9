/*
 * Enters the front end's component types in the type registry, each under a string equal to its
 * class name. RegisterFrontendTypes is the one entry point; it registers the general menu, sound,
 * name and coin types itself and hands the shop and bag types to a local helper. Three types also
 * pass a function that returns their current shared instance.
 */
#include "game/frontend/RegisterFrontendTypes.h"

#include "game/frontend/AddMoney.h"
#include "game/frontend/AudioManager.h"
#include "game/frontend/BagManager.h"
#include "game/frontend/BagSwitch.h"
#include "game/frontend/BagUnit.h"
#include "game/frontend/BuyItem.h"
#include "game/frontend/ChangeImage.h"
#include "game/frontend/ChangeScene.h"
#include "game/frontend/Check.h"
#include "game/frontend/CheckConfirm.h"
#include "game/frontend/CheckWeaponData.h"
#include "game/frontend/ChooseClothWeapon.h"
#include "game/frontend/ClothCheck.h"
#include "game/frontend/DetectBack.h"
#include "game/frontend/FrontEndScene.h"
#include "game/frontend/GenderAvatar.h"
#include "game/frontend/GerderChoose.h"
#include "game/frontend/HoldingMoney.h"
#include "game/frontend/InitializationUI.h"
#include "game/frontend/LoadingScene.h"
#include "game/frontend/Lottery.h"
#include "game/frontend/LotteryAnimation.h"
#include "game/frontend/LotteryImage.h"
#include "game/frontend/LotteryOddsPage.h"
#include "game/frontend/MainScreenSetting.h"
#include "game/frontend/Money.h"
#include "game/frontend/MoneyChange.h"
#include "game/frontend/MusicSwitch.h"
#include "game/frontend/OpenEquip.h"
#include "game/frontend/Open_Take.h"
#include "game/frontend/PageChange.h"
#include "game/frontend/PlayerName.h"
#include "game/frontend/ProjectilesBuy.h"
#include "game/frontend/Quit.h"
#include "game/frontend/ShopButton.h"
#include "game/frontend/ShopList.h"
#include "game/frontend/SpawnModel.h"
#include "game/frontend/Take.h"

namespace arena::game {

namespace {

// Local to this unit and reached only through RegisterFrontendTypes, so a type added here needs no
// further call.
void RegisterShopAndBag(TypeRegistry& r) {
    r.Register<Check>("Check");
    r.Register<ClothCheck>("ClothCheck");
    r.Register<CheckConfirm>("CheckConfirm");
    r.Register<ChangeImage>("ChangeImage");
    r.Register<CheckWeaponData>("CheckWeaponData");
    r.Register<ProjectilesBuy>("ProjectilesBuy");
    r.Register<ShopButton>("ShopButton");
    r.Register<ChooseClothWeapon>("ChooseClothWeapon");
    r.Register<ShopList>("ShopList");
    r.Register<BagUnit>("BagUnit");
    // The function reads the static reference when it is called, not at registration, so it gives
    // whichever manager is current then, or null while the reference is unset.
    r.Register<BagManager>("BagManager", [] { return BagManager::inst.Get(); });
    r.Register<OpenEquip>("OpenEquip");
    // Open_Take works through OpenEquip's static Show and Hide, so an object carrying it needs no
    // OpenEquip component beside it.
    r.Register<Open_Take>("Open_Take");
    r.Register<BagSwitch>("BagSwitch");
    r.Register<PageChange>("PageChange");
    r.Register<BuyItem>("BuyItem");
    r.Register<Take>("Take");
}

}  // namespace

// A new front-end component needs its header included above and one line here or in the helper.
// Keep the string equal to the class name, as every entry does.
void RegisterFrontendTypes(TypeRegistry& r) {
    // Reads Current on each call, so the answer follows whichever scene object that reference
    // holds at the time.
    r.Register<FrontEndScene>("FrontEndScene", [] { return FrontEndScene::Current.Get(); });
    r.Register<AudioManager>("AudioManager", [] { return AudioManager::Instance.Get(); });
    r.Register<MusicSwitch>("MusicSwitch");
    r.Register<ChangeScene>("ChangeScene");
    r.Register<LoadingScene>("LoadingScene");
    r.Register<DetectBack>("DetectBack");
    r.Register<Quit>("Quit");
    r.Register<InitializationUI>("InitializationUI");
    r.Register<PlayerName>("PlayerName");
    r.Register<GerderChoose>("GerderChoose");
    r.Register<GenderAvatar>("GenderAvatar");
    r.Register<MainScreenSetting>("MainScreenSetting");
    r.Register<SpawnModel>("SpawnModel");
    r.Register<Money>("Money");
    r.Register<MoneyChange>("MoneyChange");
    r.Register<AddMoney>("AddMoney");
    r.Register<HoldingMoney>("HoldingMoney");
    r.Register<Lottery>("Lottery");
    r.Register<LotteryAnimation>("LotteryAnimation");
    r.Register<LotteryImage>("LotteryImage");
    r.Register<LotteryOddsPage>("LotteryOddsPage");
    // The shop and bag types go into the same registry, after the general ones.
    RegisterShopAndBag(r);
}

}  // namespace arena::game
