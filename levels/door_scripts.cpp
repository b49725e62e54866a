/*
 * Fills the caller's registry with the door script classes, pairing each C++ type with the string
 * it is created by. The includes supply the types and the function body is one flat list, with no
 * conditions and no state of its own. A new door script needs both its header above and its line
 * below. The shared animation behaviours are registered separately, by
 * RegisterAnimToolkitComponents.
 */
#include "levels/door_scripts.hpp"

#include "assets/doors/003/level_3_new.hpp"
#include "assets/doors/004/level_4_new.hpp"
#include "assets/doors/005/level_5_new.hpp"
#include "assets/doors/006/level_6_new.hpp"
#include "assets/doors/007/level_7.hpp"
#include "assets/doors/010/level_10.hpp"
#include "assets/doors/012/level_12.hpp"
#include "assets/doors/015/level_15.hpp"
#include "assets/doors/016/level_16.hpp"
#include "assets/doors/018/level_18.hpp"
#include "assets/doors/020/level_20.hpp"
#include "assets/doors/023/level_23.hpp"
#include "assets/doors/025/level_25.hpp"
#include "assets/doors/028/level_28.hpp"
#include "assets/doors/029/level_29.hpp"
#include "assets/doors/030/level_30.hpp"
#include "assets/doors/032/level_32.hpp"
#include "assets/doors/034/level_34.hpp"
#include "assets/doors/041/level_41.hpp"
#include "assets/doors/042/level_42.hpp"
#include "assets/doors/047/level_47.hpp"
#include "assets/doors/053/level_53.hpp"
#include "assets/doors/055/level_55.hpp"
#include "assets/doors/058/level_58.hpp"
#include "assets/doors/059/level_59.hpp"
#include "assets/doors/061/level_61.hpp"
#include "assets/doors/065/level_65.hpp"
#include "assets/doors/066/level_66.hpp"
#include "assets/doors/067/level_67.hpp"
#include "assets/doors/068/level_68.hpp"
#include "assets/doors/069/level_69.hpp"
#include "assets/doors/074/level_74.hpp"
#include "assets/doors/076/level_76.hpp"
#include "assets/doors/077/level_77.hpp"
#include "assets/doors/081/leve_81.hpp"
#include "assets/doors/083/level_83.hpp"
#include "assets/doors/085/level_85.hpp"
#include "assets/doors/086/level_86.hpp"
#include "assets/doors/089/level_89.hpp"
#include "assets/doors/091/level_91.hpp"
#include "assets/doors/094/level_94.hpp"
#include "assets/doors/095/level_95.hpp"
#include "assets/doors/098/level_98.hpp"
#include "assets/doors/099/level_99.hpp"
#include "assets/doors/103/level_103.hpp"
#include "assets/doors/105/level_105.hpp"
#include "assets/doors/106/level_106.hpp"
#include "assets/doors/108/level_108.hpp"
#include "assets/doors/109/level_109.hpp"
#include "assets/doors/110/level_110.hpp"
#include "assets/doors/111/level_111.hpp"
#include "assets/doors/112/level_112.hpp"
#include "assets/doors/113/level_113.hpp"
#include "assets/doors/115/level_115.hpp"
#include "assets/doors/116/level_116.hpp"
#include "assets/doors/120/level_120.hpp"
#include "assets/doors/122/level_122.hpp"
#include "assets/doors/125/level_125.hpp"
#include "assets/doors/126/level_126.hpp"
#include "assets/doors/127/level_127.hpp"
#include "assets/doors/128/level_128.hpp"
#include "assets/doors/129/level_129.hpp"
#include "assets/doors/131/level_131.hpp"
#include "assets/doors/132/level_132.hpp"
#include "assets/doors/133/level_133.hpp"
#include "assets/doors/134/level_134.hpp"
#include "assets/doors/135/level_135.hpp"
#include "assets/doors/136/level_136.hpp"
#include "assets/doors/137/level_137.hpp"
#include "assets/doors/138/level_138.hpp"
#include "assets/doors/140/level_140.hpp"
#include "assets/doors/141/level_141.hpp"
#include "assets/doors/142/level_142.hpp"
#include "assets/doors/143/level_143.hpp"
#include "assets/doors/144/level_144.hpp"
#include "assets/doors/145/level_145.hpp"
#include "assets/doors/146/level_146.hpp"
#include "assets/doors/147/level_147.hpp"
#include "assets/doors/148/level_148.hpp"
#include "assets/doors/149/level_149.hpp"
#include "assets/doors/150/level_150.hpp"
#include "assets/doors/154/level_154.hpp"
#include "assets/doors/158/level_158.hpp"
#include "assets/doors/161/level_161.hpp"
#include "assets/doors/162/level_162.hpp"
#include "assets/doors/164/level_164.hpp"
#include "assets/doors/165/level_165.hpp"
#include "assets/doors/166/level_166.hpp"
#include "assets/doors/167/level_167.hpp"
#include "assets/doors/168/level_168.hpp"
#include "assets/doors/169/level_169.hpp"
#include "assets/doors/170/level_170.hpp"
#include "assets/doors/171/level_171.hpp"
#include "assets/doors/173/level_173.hpp"
#include "assets/doors/174/level_174.hpp"
#include "assets/doors/175/level_175.hpp"
#include "assets/doors/176/level_176.hpp"
#include "assets/doors/177/level_177.hpp"
#include "assets/doors/178/level_178.hpp"
#include "assets/doors/179/level_179.hpp"
#include "assets/doors/181/level_181.hpp"
#include "assets/doors/183/level_183.hpp"
#include "assets/doors/184/level_184.hpp"
#include "assets/doors/185/level_185.hpp"
#include "assets/doors/186/level_186.hpp"
#include "assets/doors/187/level_187.hpp"
#include "assets/doors/188/level_188.hpp"
#include "assets/doors/190/level_190.hpp"
#include "assets/doors/191/level_191.hpp"
#include "assets/doors/192/level_192.hpp"
#include "assets/doors/194/level_194.hpp"
#include "assets/doors/195/level_195.hpp"
#include "assets/doors/196/level_196.hpp"
#include "assets/doors/198/level_198.hpp"
#include "assets/doors/199/level_199.hpp"
#include "assets/doors/200/level_200.hpp"
#include "assets/doors/201/level_201.hpp"
#include "assets/doors/201/level_new_201.hpp"
#include "assets/doors/202/level_202.hpp"
#include "assets/doors/203/level_203.hpp"
#include "assets/doors/204/level_204.hpp"
#include "assets/doors/206/level_206.hpp"
#include "assets/doors/206/level_new_206.hpp"
#include "assets/doors/207/level_207.hpp"
#include "assets/doors/208/level_208.hpp"
#include "assets/doors/208/level_new_208.hpp"
#include "assets/doors/209/level_209.hpp"
#include "assets/doors/211/level_211.hpp"
#include "assets/doors/211/level_new_211.hpp"
#include "assets/doors/212/level_212.hpp"
#include "assets/doors/213/level_213.hpp"
#include "assets/doors/213/level_new_213.hpp"
#include "assets/doors/214/level_214.hpp"
#include "assets/doors/214/level_new_214.hpp"
#include "assets/doors/215/level_215.hpp"
#include "assets/doors/216/level_216.hpp"
#include "assets/doors/217/level_217.hpp"
#include "assets/doors/217/level_new_217.hpp"
#include "assets/doors/218/level_new_218.hpp"
#include "assets/doors/219/level_219.hpp"
#include "assets/doors/219/level_new_219.hpp"
#include "assets/doors/220/level_220.hpp"
#include "assets/doors/221/level_221.hpp"
#include "assets/doors/223/level_223.hpp"
#include "assets/doors/225/level_225.hpp"
#include "assets/doors/227/level_227.hpp"
#include "assets/doors/228/level_228.hpp"
#include "assets/doors/229/level_229.hpp"
#include "assets/doors/231/level_231.hpp"
#include "assets/doors/233/level_233.hpp"
#include "assets/doors/234/level_234.hpp"
#include "assets/doors/236/level_236.hpp"
#include "assets/doors/237/level_237.hpp"
#include "assets/doors/238/level_238.hpp"
#include "engine/core/registry.hpp"

namespace zv {

// In door order; the names are the ones the doors' panels ask for.
void RegisterDoorScripts(ComponentRegistry& r) {
  // The type and the string are not tied together by the compiler. A copied line with only one of
  // the two changed still builds, and would put one door's class under another door's name, so
  // change both together.
  r.Register<Level3New>("Level3New");
  r.Register<Level4New>("Level4New");
  r.Register<Level5New>("Level5New");
  // Doors 3 to 6 carry New after the number. Doors above 200 that use the word put it before the
  // number, as in LevelNew201, so the two patterns cannot be swapped when a name is written by
  // hand.
  r.Register<Level6New>("Level6New");
  // Names are not padded, although the asset folders are: the header comes from folder 007, but
  // the registered name is Level7.
  r.Register<Level7>("Level7");
  // The number is the door's, not a position in the list: Level10 is the sixth entry. Doors 8 and
  // 9 have no line here, so nothing should be worked out by counting lines.
  r.Register<Level10>("Level10");
  r.Register<Level12>("Level12");
  r.Register<Level15>("Level15");
  r.Register<Level16>("Level16");
  r.Register<Level18>("Level18");
  r.Register<Level20>("Level20");
  // This class starts with a small letter, and its string does the same. Tidying the string to
  // match its neighbours would change the name that the door's panel has to ask for.
  r.Register<level23>("level23");
  r.Register<Level25>("Level25");
  r.Register<Level28>("Level28");
  r.Register<Level29>("Level29");
  r.Register<Level30>("Level30");
  // Level32 and Level34 are the only entries here between 31 and 40. LevelAnims31To40 is a
  // separate component with its own name, and registering one does not register the other.
  r.Register<Level32>("Level32");
  r.Register<Level34>("Level34");
  r.Register<Level41>("Level41");
  r.Register<Level42>("Level42");
  r.Register<Level47>("Level47");
  r.Register<Level53>("Level53");
  r.Register<Level55>("Level55");
  r.Register<Level58>("Level58");
  r.Register<Level59>("Level59");
  r.Register<Level61>("Level61");
  // The strings carry no namespace: the type is found inside zv, while the key is the bare class
  // name.
  r.Register<Level65>("Level65");
  r.Register<Level66>("Level66");
  r.Register<Level67>("Level67");
  r.Register<Level68>("Level68");
  r.Register<Level69>("Level69");
  r.Register<Level74>("Level74");
  r.Register<Level76>("Level76");
  r.Register<Level77>("Level77");
  // The script from folder 081 is spelled Leve81 in both the type and the string, and its header
  // is leve_81.hpp. A search for Level81 does not find it, and correcting only the string would
  // break the match with a panel that asks for the present spelling.
  r.Register<Leve81>("Leve81");
  r.Register<Level83>("Level83");
  r.Register<Level85>("Level85");
  r.Register<Level86>("Level86");
  r.Register<Level89>("Level89");
  r.Register<Level91>("Level91");
  r.Register<Level94>("Level94");
  r.Register<Level95>("Level95");
  r.Register<Level98>("Level98");
  r.Register<Level99>("Level99");
  // From here the numbers have three digits, so folder and name show the same figure: folder 103
  // and Level103. This is the 45th entry, which shows how far list position and door number have
  // drifted apart.
  r.Register<Level103>("Level103");
  r.Register<Level105>("Level105");
  r.Register<Level106>("Level106");
  r.Register<Level108>("Level108");
  r.Register<Level109>("Level109");
  r.Register<Level110>("Level110");
  r.Register<Level111>("Level111");
  r.Register<Level112>("Level112");
  r.Register<Level113>("Level113");
  r.Register<Level115>("Level115");
  r.Register<Level116>("Level116");
  r.Register<Level120>("Level120");
  r.Register<Level122>("Level122");
  // Level125 to Level129 run without a gap, then the list goes on at 131. A gap only means that
  // this function registers no class for that number.
  r.Register<Level125>("Level125");
  r.Register<Level126>("Level126");
  r.Register<Level127>("Level127");
  r.Register<Level128>("Level128");
  r.Register<Level129>("Level129");
  // Level131 to Level138 are eight separate classes. No class is registered under two names here,
  // so a change to one door's script does not reach another through this list.
  r.Register<Level131>("Level131");
  r.Register<Level132>("Level132");
  r.Register<Level133>("Level133");
  r.Register<Level134>("Level134");
  r.Register<Level135>("Level135");
  r.Register<Level136>("Level136");
  r.Register<Level137>("Level137");
  r.Register<Level138>("Level138");
  // The unbroken run from Level140 to Level150 makes a slip easy to overlook: compare the number
  // in the angle brackets with the one in the quotes on each line that is edited.
  r.Register<Level140>("Level140");
  r.Register<Level141>("Level141");
  r.Register<Level142>("Level142");
  r.Register<Level143>("Level143");
  r.Register<Level144>("Level144");
  r.Register<Level145>("Level145");
  r.Register<Level146>("Level146");
  r.Register<Level147>("Level147");
  r.Register<Level148>("Level148");
  r.Register<Level149>("Level149");
  r.Register<Level150>("Level150");
  r.Register<Level154>("Level154");
  // As with level23, the small first letter belongs to both the class and the key, and the two
  // should be changed only together with whatever asks for the name.
  r.Register<level158>("level158");
  r.Register<Level161>("Level161");
  r.Register<Level162>("Level162");
  r.Register<Level164>("Level164");
  r.Register<Level165>("Level165");
  r.Register<Level166>("Level166");
  r.Register<Level167>("Level167");
  r.Register<Level168>("Level168");
  r.Register<Level169>("Level169");
  r.Register<Level170>("Level170");
  r.Register<Level171>("Level171");
  r.Register<Level173>("Level173");
  // Every registration names its class directly, so removing a door's header without removing its
  // line stops the build instead of leaving a name without a class.
  r.Register<Level174>("Level174");
  r.Register<Level175>("Level175");
  r.Register<Level176>("Level176");
  r.Register<Level177>("Level177");
  r.Register<Level178>("Level178");
  r.Register<Level179>("Level179");
  r.Register<Level181>("Level181");
  r.Register<Level183>("Level183");
  r.Register<Level184>("Level184");
  r.Register<Level185>("Level185");
  r.Register<Level186>("Level186");
  r.Register<Level187>("Level187");
  r.Register<Level188>("Level188");
  r.Register<Level190>("Level190");
  r.Register<Level191>("Level191");
  r.Register<Level192>("Level192");
  r.Register<Level194>("Level194");
  r.Register<Level195>("Level195");
  r.Register<Level196>("Level196");
  r.Register<Level198>("Level198");
  r.Register<Level199>("Level199");
  // Level200 is the last door before the numbers where some doors have two scripts. Up to this
  // point each door number appears once in the list.
  r.Register<Level200>("Level200");
  // Door 201 has two classes, Level201 and LevelNew201, from two headers in the same folder. Both
  // stay registered under their own keys, so the name asked for decides which one is made; neither
  // line replaces the other.
  r.Register<Level201>("Level201");
  r.Register<LevelNew201>("LevelNew201");
  r.Register<Level202>("Level202");
  r.Register<Level203>("Level203");
  r.Register<Level204>("Level204");
  // The same pairing holds for doors 206, 208, 211, 213, 214, 217 and 219, with the plain name
  // first each time. When working on one of these doors, check which of the two names its panel
  // uses before changing a class.
  r.Register<Level206>("Level206");
  r.Register<LevelNew206>("LevelNew206");
  r.Register<Level207>("Level207");
  r.Register<Level208>("Level208");
  r.Register<LevelNew208>("LevelNew208");
  r.Register<Level209>("Level209");
  r.Register<Level211>("Level211");
  r.Register<LevelNew211>("LevelNew211");
  r.Register<Level212>("Level212");
  r.Register<Level213>("Level213");
  r.Register<LevelNew213>("LevelNew213");
  r.Register<Level214>("Level214");
  r.Register<LevelNew214>("LevelNew214");
  r.Register<Level215>("Level215");
  r.Register<Level216>("Level216");
  r.Register<Level217>("Level217");
  r.Register<LevelNew217>("LevelNew217");
  // Door 218 has only the New form, so there is no plain Level218 to ask for, unlike its
  // neighbours 217 and 219, which have both.
  r.Register<LevelNew218>("LevelNew218");
  r.Register<Level219>("Level219");
  r.Register<LevelNew219>("LevelNew219");
  // From door 220 to the end the names are plain again, with one script for each door listed.
  r.Register<Level220>("Level220");
  r.Register<Level221>("Level221");
  r.Register<Level223>("Level223");
  r.Register<Level225>("Level225");
  r.Register<Level227>("Level227");
  r.Register<Level228>("Level228");
  r.Register<Level229>("Level229");
  r.Register<Level231>("Level231");
  r.Register<Level233>("Level233");
  r.Register<Level234>("Level234");
  r.Register<Level236>("Level236");
  r.Register<Level237>("Level237");
  // The highest door number in the list. A later door goes below this line to keep the order, with
  // its include placed in the same order above.
  r.Register<Level238>("Level238");
}

}  // namespace zv
