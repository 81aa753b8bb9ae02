/*
 * Holds the game's own items and fills the item table with them. The default constructor passes
 * the built-in list to the constructor that takes records, so built-in and supplied items go into
 * the table the same way. Rows refer to each other by id: each "stage" row lists two "option"
 * rows, as item 2 lists 8 and 14, so renumbering a food also means changing the row that lists it.
 */
#include "content/item_setting.h"

#include <utility>

namespace mirumoa {
namespace {

// Takes the description last, although the record holds it right after the name. Both are plain
// strings, so swapping them would still compile.
ItemSettingBase Item(int id, const char* name, int price, const char* type,
                     std::vector<int> optionItem, const char* description) {
  return {id, name, description, price, type, MakeIdList(std::move(optionItem))};
}

// clang-format off
std::vector<ItemSettingBase> GameItems() {
  return {
    Item(1, "肥料", 0, "fertilizer", {},
         "まくと植物がぐんぐん育つ肥料。育つまでの時間が2時間短くなる。"),
    Item(2, "草原の地図", 20, "stage", {8, 14},
         "草原への道がかかれた地図。ネコが草原へ冒険に行けるようになる。"),
    Item(3, "森の地図", 40, "stage", {9, 15},
         "森への道がかかれた地図。ネコが森へ冒険に行けるようになる。迷子に注意。"),
    Item(4, "雨の森の地図", 40, "stage", {10, 16},
         "雨の森への地図。ネコが雨の森へ冒険に行けるようになる。かさは持たない主義。"),
    Item(5, "熱帯の地図", 80, "stage", {11, 17},
         "熱帯地域への地図。ネコが熱帯地域へ冒険に行けるようになる。日焼けに注意。"),
    Item(6, "氷雪の地図", 80, "stage", {12, 18},
         "氷雪地域への地図。ネコが氷雪地域へ冒険に行けるようになる。寒いけれどがんばる。"),
    Item(7, "洞窟の地図", 150, "stage", {13, 19},
         "洞窟への地図。ネコが洞窟へ冒険に行けるようになる。暗くても、ネコの目なら平気。"),
    Item(8, "おにぎり", 20, "option", {},
         "【草原用】ネコの冒険のおともに。シンプルな塩むすびで、何度食べてもあきない。"),
    Item(9, "パン", 250, "option", {},
         "【森用】焼きたてのパン。森の動物たちも、においにつられて集まってくる。"),
    Item(10, "キャンディー", 250, "option", {},
         "【雨の森用】あまいキャンディー。雨の日でも、なめると気分が晴れる。"),
    Item(11, "アイス", 400, "option", {},
         "【熱帯地域用】ひんやり冷たいアイス。暑い場所では、急いで食べるのがコツ。"),
    Item(12, "おでん", 400, "option", {},
         "【氷雪地域用】あつあつのおでん。寒い場所で食べると、しみじみおいしい。"),
    Item(13, "干し肉", 400, "option", {},
         "【洞窟用】かたくて長持ちの干し肉。暗い洞窟でも、かじればひと安心。"),
    Item(14, "天むす", 600, "option", {},
         "【草原用】えび天の入ったおにぎり。ちょっとぜいたくな冒険のおともに。"),
    Item(15, "サンドイッチ", 600, "option", {},
         "【森用】具だくさんのサンドイッチ。森でピクニック気分が味わえる。"),
    Item(16, "ペロキャン", 800, "option", {},
         "【雨の森用】大きなペロペロキャンディー。なかなか食べ終わらないのがいいところ。"),
    Item(17, "ソフトアイス", 800, "option", {},
         "【熱帯地域用】くるくる巻いたソフトアイス。とけるのも早いので要注意。"),
    Item(18, "カップメン", 800, "option", {},
         "【氷雪地域用】お湯をそそいで待つだけ。でも、待つ3分がいちばん長い。"),
    Item(19, "缶詰", 1500, "option", {},
         "【洞窟用】洞窟の奥まで持っていける、じょうぶな缶詰。ネコでも開けられる。"),
    Item(20, "育成場所の拡張", 2000, "openStage", {},
         "植物を育てる場所が、もう一つ増える。二つ同時に育てられるようになる。"),
    Item(21, "かばん", 600, "openOption", {},
         "ネコが冒険に食べ物を持っていけるようになる。おやつを入れるのにぴったり。"),
    Item(22, "不思議な羽根", 3000, "time", {},
         "持つだけで足が軽くなる羽根。ネコの冒険にかかる時間が2時間短くなる。"),
  };
}
// clang-format on

}  // namespace

// The list is built anew for each table made this way, so tables share no records.
ItemSetting::ItemSetting() : ItemSetting(GameItems()) {}

// The name given here starts the table's log lines: asking the game's items for id 23 logs
// "ItemSetting: no record 23".
ItemSetting::ItemSetting(std::vector<ItemSettingBase> records)
    : table_("ItemSetting", std::move(records)) {}

}  // namespace mirumoa
