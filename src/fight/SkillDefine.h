// Skill numbers of an older numbering by class (fighter 200s, mage 300s, priest 400s). Fights go by the
// skill table's ids (GlobalConfig) and read none of these.
#pragma once

namespace game {

struct SkillDefine {
    static constexpr int FIGHTERNORMALATK = 200;
    static constexpr int JICHUJIANSHU = 201;
    static constexpr int QINGCHENGJIANJJUE = 202;
    static constexpr int CANGJIANSHU = 203;
    static constexpr int FENGMOJIANFA = 204;
    static constexpr int XUEWUCHANGKONG = 205;
    static constexpr int NIHUOYIJIAN = 206;
    static constexpr int MAGENORMALATK = 300;
    static constexpr int MOFAMINXIANGSHU = 301;
    static constexpr int HUOQIUSHU = 302;
    static constexpr int YINLEISHU = 303;
    static constexpr int MOFAYINJI = 304;
    static constexpr int LIEYANHUOHAI = 305;
    static constexpr int MOFAGUIHUO = 306;
    static constexpr int SHANDIANSHU = 307;
    static constexpr int WUJILEIGUANG = 308;
    static constexpr int MOFAJIEJIE = 309;
    static constexpr int LONGJUANBINGBAO = 310;
    static constexpr int PRIESTNORMALATK = 400;
    static constexpr int HUICHUNDAOFA = 401;
    static constexpr int JINGSHENLIZHANFA = 402;
    static constexpr int SHIHUNDAOFA = 403;
    static constexpr int TIANDAOFULU = 404;
    static constexpr int WANGLINGZHAOHUAN = 405;
    static constexpr int XINLINGQISHI = 406;
    static constexpr int YOULINGJISU = 407;
    static constexpr int XIANLINGZHUFU = 408;
    static constexpr int XIANLINGZHAOHUAN = 409;
    static constexpr int LINGHUNLIANJIE = 410;
    static constexpr int HONGHONGHUOHUO = 501;
};

}  // namespace game
