/*
 * Holds the game's eighteen animals as literal rows and hands them to the table behind
 * `AnimalSetting`. The default constructor builds the list and passes it to the other constructor,
 * so both ways of making the object fill the table alike. `ValidateContent` holds the rules these
 * rows must keep, together with the seed, item and plant tables.
 */
#include "content/animal_setting.h"

#include <utility>

namespace mirumoa {
namespace {

AnimalSettingBase Animal(int id, const char* name, const char* skeletonName,
                         const char* openingCondition, std::vector<int> seeds,
                         const char* description) {
  // The description comes last in the arguments but fourth in the record. The braces fill the
  // fields by position, and four of them are strings, so a swapped pair would compile and show the
  // wrong text.
  return {id, name, skeletonName, description, openingCondition, MakeIdList(std::move(seeds))};
}

// clang-format off
std::vector<AnimalSettingBase> GameAnimals() {
  // Seeds must ascend and be named both ways: adding seed 4 to an animal also means adding that
  // animal to seed 4's list, which must stay at four. Seeds 1 and 2 belong in every row.
  return {
    Animal(1, "ウサギ", "Rabbit", "Adventure", {1, 2, 3, 5, 12, 16},
           "長い耳がじまんのウサギ。畑仕事が大好きで、にんじんの話になると止まらない。"),
    Animal(2, "リス", "Squirrel", "Item", {1, 2, 3, 4, 9, 15},
           "ほっぺにタネをためこむのが得意。ときどき、どこに埋めたか忘れてしまう。"),
    Animal(3, "タヌキ", "RacconDog", "Plant", {1, 2, 3, 4, 12, 20},
           "のんびり屋のタヌキ。お腹をぽんと鳴らして、植物に元気を送っているらしい。"),
    Animal(4, "ブタ", "Pig", "Plant", {1, 2, 5, 6, 11, 17},
           "きれい好きで、まじめなブタ。土のにおいで、その日の調子がわかるという。"),
    Animal(5, "フラミンゴ", "Flamingo", "Plant", {1, 2, 4, 6, 10, 18},
           "片足で立ったまま、何時間でも見守っていられる。ピンク色がちょっとした自慢。"),
    Animal(6, "ペンギン", "Penguin", "Plant", {1, 2, 7, 8, 9, 19},
           "寒いところから来たペンギン。よちよち歩きだが、水やりの腕はたしか。"),
    Animal(7, "キツネ", "Fox", "Plant", {1, 2, 4, 13, 14, 16},
           "かしこくて、少しいたずら好きなキツネ。しっぽで土をならすのがうまい。"),
    Animal(8, "ゾウ", "Elephant", "Plant", {1, 2, 5, 11, 14, 18},
           "長い鼻で、一度にたっぷり水をまける。力持ちだが、とても気がやさしい。"),
    Animal(9, "アザラシ", "Seal", "Plant", {1, 2, 7, 10, 13, 19},
           "ごろごろするのが大好きなアザラシ。ごろごろしながらでも、ちゃんと育ててくれる。"),
    Animal(10, "コウモリ", "Bat", "Plant", {1, 2, 3, 10, 14, 15},
           "夜の庭がいちばん落ち着くらしい。昼間は逆さまになって、ぐっすり眠っている。"),
    Animal(11, "ヒツジ", "Sheep", "Plant", {1, 2, 7, 13, 15, 17},
           "ふかふかの毛につつまれたヒツジ。数をかぞえていると、こちらが先に眠くなる。"),
    Animal(12, "ナマケモノ", "Sloth", "Plant", {1, 2, 11, 12, 16, 20},
           "とてもゆっくり動くナマケモノ。それなのに植物は、なぜかちゃんと育つ。"),
    Animal(13, "パンダ", "Panda", "Plant", {1, 2, 6, 14, 15, 20},
           "白と黒の人気者。ササを食べている時間のほかは、わりと働き者。"),
    Animal(14, "カメ", "Turtle", "Plant", {1, 2, 5, 8, 12, 19},
           "のんびり、こつこつ育てるカメ。急がないけれど、あきらめもしない。"),
    Animal(15, "サル", "Monkey", "Plant", {1, 2, 6, 8, 9, 18},
           "木登りが得意なサル。高いところの様子も、すぐに見てきてくれる。"),
    Animal(16, "コアラ", "Koala", "Plant", {1, 2, 8, 11, 17, 18},
           "一日の大半を寝てすごすコアラ。起きているときは、とても頼りになる。"),
    Animal(17, "シロクマ", "PolarBear", "Plant", {1, 2, 7, 13, 17, 19},
           "大きくて、ふかふかのシロクマ。暑い日は、少しだけやる気が下がる。"),
    Animal(18, "フクロウ", "Owl", "Plant", {1, 2, 9, 10, 16, 20},
           "夜の庭の物知り博士。首をくるりと回して、すみずみまで見守っている。"),
  };
}
// clang-format on

}  // namespace

AnimalSetting::AnimalSetting() : AnimalSetting(GameAnimals()) {}

AnimalSetting::AnimalSetting(std::vector<AnimalSettingBase> records)
    : table_("AnimalSetting", std::move(records)) {}

}  // namespace mirumoa
