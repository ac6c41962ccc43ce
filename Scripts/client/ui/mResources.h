/*
 * Holds the client's captions and messages as compile-time constants, with a small text type that
 * lets them be joined to names and numbers. Many entries are fragments, so their blanks, line
 * breaks and open brackets are part of how a sentence is put together. Four functions stand in for
 * constants where the answer depends on the last loadLanguague call. Several constants share the
 * same words under different names, and rewording one leaves the others as they were.
 */
#pragma once

#include "client/platform/Table.h"

#include <string>
#include <string_view>

namespace kav {

/// A constant text that passes for a std::string_view or a std::string, and joins either with `+`.
struct FixedText : std::string_view {
    // Gives an empty view, which still converts to an empty std::string because the size of 0 is
    // passed along.
    constexpr FixedText() = default;
    // Not explicit, so that tables can be filled from plain literals. The view does not own its
    // characters: the pointer must not be null, has to end in a zero and must outlive the text, as
    // a literal does.
    constexpr FixedText(const char* text) : std::string_view(text) {}

    // Copies the characters, so the string stays valid on its own. Without this conversion a
    // FixedText could not initialise a std::string implicitly, as a plain std::string_view does
    // not allow that.
    operator std::string() const { return {data(), size()}; }
    // Found only when at least one side is a FixedText; the other may be a literal, a std::string
    // or a view. No blank is put in between, so one has to come from the texts: `LEARN_SKILL +
    // "X"` gives "Bạn học được X".
    friend std::string operator+(std::string_view a, std::string_view b) { return std::string(a).append(b); }
};

} // namespace kav

/// Every fixed text that the client shows. Blanks at either end belong to the text: callers join names and numbers to
/// it.
namespace kav::mResources {

// The count is part of the type. A table that gains an entry needs its number changed, and so does
// a function that returns it, such as MENUGENDER().
template <int N>
using Texts = FixedTable<FixedText, N>;
using TwoLines = Texts<2>;

// Every language has the same Vietnamese texts; a few screens still branch on the code.
inline constexpr int VIETNAM = 0;
inline constexpr int ENGLISH = 1;
inline constexpr int INDONESIA = 2;

/// Also fixes the texts below that depend on the client type or on the server list.
void loadLanguague(int newLanguage);
// The number last given to loadLanguague, or VIETNAM if it has not run for this client.
int language();

// Empty until loadLanguague has run for this client. The reference points into the client's own
// storage, so a later load changes the text behind it.
const std::string& goToWebForPassword();
/// By race.
const Texts<3>& MENUGENDER();
/// By race, then by style.
const FixedTable<Texts<3>, 3>& hairStyleName();

// Servers, collections, the pet and combining
inline constexpr FixedText confirmChangeServer = "Bạn có muốn đổi máy chủ khác không?";
// The name Ardo is written out here, in `updSkill` and in `potential_to_learn`; a new name has to
// go into the three of them.
inline constexpr FixedText learnSkill = "Tới Ardo (Hành tinh Merek) để học tuyệt kỹ";
inline constexpr FixedText updSkill = "Tới Ardo (Hành tinh Merek) để nâng cấp tuyệt kỹ";
inline constexpr FixedText proficiency = "Thành thạo";
inline constexpr FixedText delacc = "Xóa tài khoản";
// Warns that a sale pays in hồng ngọc, the currency of `RUBY`, and not in ngọc, that of `LUONG`.
inline constexpr FixedText notiRuby =
    "Khi bán thành công sẽ nhận lại Hồng Ngọc không phải Ngọc, bạn có muốn tiếp tục kí gửi?";
inline constexpr FixedText equip = "Trang bị";
inline constexpr FixedText unlock = "Mở khóa";
inline constexpr FixedText radaCard = "Sổ sưu tầm";
// An unfinished sentence, "you do not have enough", with no blank at its end: a caller that adds a
// currency has to add the blank too. `not_enough_money` is the complete message.
inline constexpr FixedText not_enough_money_1 = "Bạn không đủ";
inline constexpr FixedText tang = "tầng";
inline constexpr FixedText kquaVongQuay = "Kết quả vòng quay";
inline constexpr FixedText useGem = "Tự dùng ngọc hồi sinh";
inline constexpr FixedText autoFunction = "Chức năng auto";
inline constexpr FixedText choitiep = "Chơi tiếp";
inline constexpr FixedText attack = "Tấn công";
inline constexpr FixedText defend = "Bảo vệ";
inline constexpr FixedText follow = "Đi theo";
inline constexpr FixedText status = "Trạng thái";
inline constexpr FixedText gohome = "Về nhà";
inline constexpr FixedText pet = "Đệ tử";
inline constexpr FixedText maychutathoacmatsong = "Máy chủ tắt hoặc mất sóng";
inline constexpr FixedText khongxacminhchungchi = "Không xác minh được chứng chỉ bảo mật của máy chủ";
inline constexpr FixedText cauhinhthap = "Cấu hình thấp";
inline constexpr FixedText cauhinhcao = "Cấu hình cao";
inline constexpr FixedText combineSpell = "Úm ba la xì bùa...";
inline constexpr FixedText combineFail = "Chúc con may mắn lần sau";
inline constexpr FixedText combineSuccess = "Chúc mừng con nhé";

// Options, account protection and registration
inline constexpr FixedText turnOnAnalog = "Bàn phím ảo";
inline constexpr FixedText turnOffAnalog = "Bàn phím ảo";
inline constexpr FixedText analog = "Bàn phím ảo";
inline constexpr FixedText inventory_Pass = "Mã bảo vệ";
inline constexpr FixedText input_Inventory_Pass = "Nhập mã bảo vệ";
// States the rule of exactly 6 digits in words only. A check that changes the length has to change
// this text with it.
inline constexpr FixedText input_Inventory_Pass_wrong = "Mã bảo vệ phải gồm 6 chữ số";
inline constexpr FixedText REGISTOPROTECT = "Đăng ký để bảo vệ tài khoản";
inline constexpr FixedText turnOnSound = "Âm thanh";
inline constexpr FixedText turnOffSound = "Âm thanh";
inline constexpr FixedText REGISTERING = "Đang đăng ký";
inline constexpr FixedText SENTMSG = "Đã gửi tin nhắn, xin chờ tin nhắn xác nhận.";
inline constexpr FixedText NOSENDMSG = "Không thể gởi tin nhắn. Xin kiểm tra tiền và thử khởi động lại game.";
inline constexpr FixedText sendMsgSuccess = "Gửi tin nhắn thành công";
inline constexpr FixedText cannotSendMsg = "Không thể gửi tin nhắn";
inline constexpr FixedText sendGuessMsgSuccess = "Chúc mừng bạn đã gởi tin nhắn dự đoán thành công.";
inline constexpr FixedText sendMsgFail = "Tin nhắn gửi không thành công.";
// Gives the length of 6 characters, while `ALERT_PRIVATE_PASS_2` gives the other half of the rule,
// digits only.
inline constexpr FixedText ALERT_PRIVATE_PASS_1 = "Mật khẩu phải có độ dài là 6 ký tự.";
inline constexpr FixedText ALERT_PRIVATE_PASS_2 = "Mật khẩu bảo vệ chỉ cho nhập số.";
inline constexpr FixedText INPUT_PRIVATE_PASS = "Nhập mật khẩu bảo vệ";
inline constexpr FixedText change_account = "Đổi tài khoản";
// Ends in "on server " with a blank, so that a server's name can follow directly.
inline constexpr FixedText alreadyHadAccount1 = "Bạn đã từng chơi và có tài khoản Talmoria ở máy chủ ";
inline constexpr FixedText userBlank = "Bạn chưa nhập số điện thoại hoặc email";
inline constexpr FixedText passwordBlank = "Bạn chưa nhập mật khẩu";
// The minimum of 5 characters is part of the text. `char_name_short` gives the same number for
// character names, and `char_name_long` puts their maximum at 15.
inline constexpr FixedText accTooShort = "Tên tài khoản phải có ít nhất 5 ký tự";
// Describes two conditions, 8 to 12 digits and a start of 0 or 84, so either one changing in a
// check makes this text outdated.
inline constexpr FixedText phoneInvalid = "Số điện thoại phải có 8 đến 12 chữ số, bắt đầu bằng 0 hoặc 84";
inline constexpr FixedText emailInvalid =
    "Địa chỉ email không hợp lệ. Hãy viết theo mẫu ten@example.com hoặc ten@example.org";
inline constexpr FixedText registerNewAcc = "Đăng ký tài khoản mới";
// The same words as `selectServer2` and `select_server`; a new wording has to go into all three.
inline constexpr FixedText selectServer = "Chọn máy chủ";
inline constexpr FixedText selectServer2 = "Chọn máy chủ";
inline constexpr FixedText forgetPass = "Quên MK";
inline constexpr FixedText password = "Mật khẩu";

// Login, characters and the connection
inline constexpr TwoLines LOGINLABELS{"Chưa có tài khoản xin", "chọn menu đăng ký."};
inline constexpr FixedText msg = "Tin nhắn";
// The words of `msg` split over two lines. Other names with a doubled last letter, such as
// `chestt`, `mapp`, `zonee` and `memberr`, are split in the same way.
inline constexpr TwoLines msgg{"Tin", "nhắn"};
inline constexpr FixedText no_msg = "Không có tin nhắn";
inline constexpr FixedText cancelAccountProtection = "Bạn có muốn huỷ chức năng bảo vệ tài khoản không ?";
// Ends in a line break, so that the details to be checked start on a line of their own.
inline constexpr FixedText plsCheckAcc = "Xin kiểm tra lại thông tin đăng ký\n";
inline constexpr FixedText phone = "Số điện thoại";
inline constexpr FixedText email = "Email";
// `account` has the same words, as `pwd` has those of `password` and `account_server` those of
// `server`.
inline constexpr FixedText acc = "Tài khoản";
inline constexpr FixedText pwd = "Mật khẩu";
inline constexpr FixedText quillon = "Quillon";
inline constexpr FixedText character = "Nhân vật";
inline constexpr FixedText account = "Tài khoản";
inline constexpr FixedText account_server = "Máy chủ";
inline constexpr FixedText char_name_blank = "Bạn chưa đặt tên cho nhân vật";
inline constexpr FixedText char_name_short = "Tên nhân vật phải có ít nhất 5 ký tự";
inline constexpr FixedText char_name_long = "Tên nhân vật chỉ được dài tối đa 15 ký tự";
inline constexpr FixedText changeNameChar = "Nhân vật cần đổi tên";
inline constexpr FixedText char_name = "Tên nhân vật";
inline constexpr FixedText login = "Đăng nhập";
inline constexpr FixedText login2 = "Chơi mới";
inline constexpr FixedText register_ = "Đăng ký";
inline constexpr FixedText WAIT = "Chờ";
inline constexpr FixedText PLEASEWAIT = "Xin chờ";
inline constexpr FixedText CONNECTING = "Đang kết nối";
inline constexpr FixedText LOGGING = "Đang đăng nhập";
// Ends in a blank, as `downloading_data` does, so a progress figure can be added directly: "Đang
// tải... 40".
inline constexpr FixedText LOADING = "Đang tải... ";
inline constexpr FixedText downloading_data = "Đang tải ";
inline constexpr FixedText select_server = "Chọn máy chủ";
// Asks the player to restart the game, where `pls_restart_game_error2` only says that an error
// occurred.
inline constexpr FixedText pls_restart_game_error = "Có lỗi xảy ra, xin vui lòng khởi động lại game.";
inline constexpr FixedText pls_restart_game_error2 = "Có lỗi xảy ra.";
// The blank at the end leaves room for a server's name.
inline constexpr FixedText lost_connection = "Mất kết nối với máy chủ ";
inline constexpr FixedText check_3G = "Không thể kết nối, xin kiểm tra lại GPRS/3G/Wifi.";
inline constexpr FixedText UPDATE = "Cập nhật";
inline constexpr FixedText change_zone = "Đổi khu vực";
inline constexpr FixedText select_zone = "Chọn khu vực";
inline constexpr FixedText website = "Trang chủ";
inline constexpr FixedText server = "Máy chủ";
inline constexpr FixedText planet = "Hành tinh";

// Menus, tabs and hints
inline constexpr Texts<5> MENUME{"Hành trang", "Kỹ năng", "Tiềm năng", "Thông tin", "Trang bị"};
inline constexpr Texts<3> MENUNEWCHAR{"", "", ""};
// Two invitations look alike: index 4 invites into a bang and index 8 into a tộc, and index 9
// blocks requests to join a tộc.
inline constexpr Texts<10> CHAR_ORDER{"Thách đấu", "Luyện tập",     "Cừu sát",    "Kết bạn",     "Mời vào bang",
                                      "Phục hồi",  "Xem thông tin", "Chat riêng", "Mời vào tộc", "Chặn xin vào tộc"};
inline constexpr FixedTable<TwoLines, 4> mainTab1{
    {{"Nhiệm", "Vụ"}, {"Hành", "Trang"}, {"Kỹ", "Năng"}, {"Chức", "Năng"}}};
// Has the clan tab at index 3, which moves the functions tab from 3 in `mainTab1` to 4 here. Code
// that works with tab numbers has to know which of the two tables is in use.
inline constexpr FixedTable<TwoLines, 5> mainTab2{
    {{"Nhiệm", "Vụ"}, {"Hành", "Trang"}, {"Kỹ", "Năng"}, {"Bang", "Hội"}, {"Chức", "Năng"}}};
inline constexpr FixedTable<TwoLines, 4> petMainTab{
    {{"Đệ", "Tử"}, {"Thông", "Tin"}, {"Trạng", "Thái"}, {"Hành", "Trang"}}};
// The first three tabs of `petMainTab` at the same indexes, without the bag tab at index 3.
inline constexpr FixedTable<TwoLines, 3> petMainTab2{{{"Đệ", "Tử"}, {"Thông", "Tin"}, {"Trạng", "Thái"}}};
// Index i stands for key i + 1, up to index 9, which stands for key 0.
inline constexpr Texts<10> key_skill_qwerty{"Vào\nphím 1", "Vào\nphím 2", "Vào\nphím 3", "Vào\nphím 4", "Vào\nphím 5",
                                            "Vào\nphím 6", "Vào\nphím 7", "Vào\nphím 8", "Vào\nphím 9", "Vào\nphím 0"};
// Starts at key 7 and not at 1: index 0 is key 7 and index 4 is key 11.
inline constexpr Texts<10> key_skill{
    "Vào\nphím 7", "Vào\nphím 8", "Vào\nphím 9", "Vào\nphím 10", "Vào\nphím 11", "", "", "", "", ""};
inline constexpr FixedText SKILL_FAIL = "Bạn chưa học kỹ năng này";
// Tells the player that the beans have run out, not the health, whatever its name suggests.
inline constexpr FixedText HP_EMPTY = "Bạn đã hết đậu";
inline constexpr FixedText ZONE_HERE = "Bạn đang ở khu vực này";
// The first three parts make one sentence around two names: "Hãy đi tìm " + who + " ở " + where +
// " để nhận nhiệm vụ." The fourth is a message of its own, for a player who has finished the
// quests of this version.
inline constexpr Texts<4> DES_TASK{
    "Hãy đi tìm ", " ở ", " để nhận nhiệm vụ.",
    "Bạn đã hoàn thành hết nhiệm vụ phiên bản này, vui lòng chờ cho đến khi ra phiên bản tiếp theo."};
// The price of 1 ngọc for reviving on the spot is part of the last caption, so a new price means a
// new text. That caption takes three lines.
inline constexpr Texts<4> DIES{"Kiệt sức", "Chờ", "Về nhà", "Hồi sinh\nngay\n(1 ngọc)"};
inline constexpr Texts<3> SYNTHESIS{"Bản đồ", "Nhiệm vụ", "Gia tộc"};
// A new tip needs the 13 raised as well. Some tips state rules of the game, such as power falling
// after more than three days away, and have to be reworded when such a rule changes.
inline constexpr Texts<13> tips{
    "Ăn một hạt đậu để hồi phục HP và KI ngay lập tức",
    "Kỹ năng dùng càng nhiều thì càng thành thạo",
    "Tất cả các sách kỹ năng đều có thể học miễn phí tại Tulse, khi bạn có đủ điểm tiềm năng",
    "Bay sẽ tiêu hao KI, hãy đáp xuống trước khi cạn",
    "Luyện tập cùng người trong bang giúp bạn mạnh lên nhanh hơn",
    "Đi theo nhóm, bạn sẽ hạ được những con quái khó nhằn",
    "Nâng cấp cây đậu để có nhiều hạt đậu tốt hơn",
    "Hãy ghé vào mỗi ngày để nhận ngọc miễn phí",
    "Thức ăn giúp bạn luyện tập bền bỉ hơn",
    "Cây đậu vẫn ra hạt khi bạn không online",
    "Vắng mặt quá ba ngày, sức mạnh của bạn sẽ giảm dần",
    "Hết thể lực thì hãy nghỉ ngơi một lát",
    "Cần thêm ngọc? Hãy tìm gặp Ostrel"};

// Top-up and large numbers
inline constexpr FixedText TASK_INPUT_CLASS = "Sau khi gia nhập vào lớp học, thì có thể nhận nhiệm vụ từ hiệu trưởng";
inline constexpr FixedText SERI_NUM = "Số sê-ri";
inline constexpr FixedText CARD_CODE = "Mã thẻ";
inline constexpr FixedText pay_card = "Nhập số sê-ri và mã thẻ để nạp tiền";
inline constexpr FixedText pay_card2 = "Nạp thẻ";
inline constexpr FixedText serial_blank = "Bạn chưa nhập số sê-ri";
inline constexpr FixedText card_code_blank = "Bạn chưa nhập mã thẻ";
// This and `million` are short units without a blank: 5 joined to `million` gives "5Tr".
inline constexpr FixedText billion = "Tỉ";
inline constexpr FixedText million = "Tr";

// Common captions and currencies
inline constexpr FixedText MENU = "Menu";
// `BACK` has the same words, so a player sees no difference between closing and going back.
inline constexpr FixedText CLOSE = "Đóng";
inline constexpr FixedText ON = "Bật";
inline constexpr FixedText OFF = "Tắt";
inline constexpr FixedText ENABLE = "Kích hoạt";
inline constexpr FixedText DELETE = "Xóa";
inline constexpr FixedText VIEW = "Xem";
inline constexpr FixedText CONTINUE = "Tiếp tục";
inline constexpr FixedText NEXTSTEP = "Tiếp theo";
inline constexpr FixedText USE = "Sử dụng";
inline constexpr FixedText SORT = "Sắp xếp";
inline constexpr FixedText YES = "Có";
inline constexpr FixedText NO = "Không";
inline constexpr FixedText EXIT = "Thoát";
inline constexpr FixedText CHAT = "Chat";
inline constexpr FixedText REVENGE = "Trả thù";
inline constexpr FixedText OK = "OK";
inline constexpr FixedText retry = "Thử lại";
inline constexpr FixedText uncheck = "Bỏ";
inline constexpr FixedText remember = "Nhớ";
inline constexpr FixedText ACCEPT = "Đồng ý";
// `huy` is a second constant with the same word.
inline constexpr FixedText CANCEL = "Hủy";
inline constexpr FixedText SELECT = "Chọn";
inline constexpr FixedText enter = "Đi vào";
inline constexpr FixedText open_link = "Mở link";
inline constexpr FixedText DOYOUWANTEXIT = "Bạn có muốn thoát game không ?";
inline constexpr FixedText NEWCHAR = "Tạo mới";
inline constexpr FixedText BACK = "Đóng";
inline constexpr FixedText LOCKED = "Đã khóa";
inline constexpr FixedText KILL = "Tiêu diệt";
inline constexpr FixedText KILLBOSS = "Bắt tà thú";
inline constexpr FixedText NOLOCK = "Không khóa";
// Written in lower case and without blanks, to stand behind an amount. The caller puts the blank
// in: the clan icon list joins 500, a blank and this to "500 vàng".
inline constexpr FixedText XU = "vàng";
inline constexpr FixedText LUONG = "ngọc";
inline constexpr FixedText RUBY = "hồng ngọc";

// Combat and durations
inline constexpr FixedText PK_NOW = "Điểm hiếu chiến của bạn hiện tại là ";
// The blank in front is for the name of the player who starts the fight, which goes before it.
inline constexpr FixedText CUU_SAT = " bắt đầu cừu sát bạn";
inline constexpr FixedText NOT_ENOUGH_MP = "Không đủ KI để sử dụng";
inline constexpr FixedText you_receive = "Bạn nhận được";
// Here and in the five below, bare units with no blank on either side. An age such as "3 ngày
// trước" takes the number, the unit, `ago` and two blanks from the caller.
inline constexpr FixedText MONTH = "tháng";
inline constexpr FixedText WEEK = "tuần";
inline constexpr FixedText DAY = "ngày";
inline constexpr FixedText HOUR = "giờ";
inline constexpr FixedText SECOND = "giây";
inline constexpr FixedText MINUTE = "phút";
inline constexpr FixedText LEARN_SKILL = "Bạn học được ";

// Ranking, friends and the tool list
inline constexpr FixedText rank = "Hạng";
inline constexpr FixedText active_point = "Năng động";
inline constexpr FixedText friend_ = "Bạn bè";
inline constexpr FixedText enemy = "Kẻ thù";
inline constexpr FixedText no_friend = "Không có bạn bè";
inline constexpr FixedText chat_world = "Chat thế giới";
inline constexpr FixedText change_flag = "Đổi cờ";
inline constexpr FixedText gameInfo = "Hướng dẫn";
inline constexpr FixedText menumod = "Menu Mod";
inline constexpr FixedText option = "Cấu hình";
inline constexpr FixedText increase_vga = "Tăng đồ họa";
inline constexpr FixedText decrease_vga = "Giảm đồ họa";
inline constexpr FixedText serverchat_off = "Thông báo từ máy chủ";
inline constexpr FixedText serverchat_on = "Thông báo từ máy chủ";
inline constexpr FixedText x2Screen = "Màn hình lớn";
inline constexpr FixedText x1Screen = "Màn hình nhỏ";
// Asks whether to leave the game, since the new screen size takes effect that way according to the
// text.
inline constexpr FixedText changeSizeScreen = "Bạn có muốn thoát game để thay đổi cỡ màn hình không ?";
inline constexpr FixedText aura_off = "Hào quang đặc biệt";
inline constexpr FixedText aura_on = "Hào quang đặc biệt";
inline constexpr FixedText aura_off_2 = "Hào quang sức mạnh";
inline constexpr FixedText aura_on_2 = "Hào quang sức mạnh";

// Bag, chest and maps
inline constexpr FixedText chest = "Rương đồ";
inline constexpr TwoLines chestt{"Rương", "Đồ"};
inline constexpr TwoLines inventory{"Hành", "Trang"};
inline constexpr TwoLines combine{"Kết", "hợp"};
inline constexpr TwoLines mapp{"Bản", "đồ"};
inline constexpr TwoLines item_give{"Item", "cho"};
inline constexpr TwoLines item_receive{"Item", "nhận"};
inline constexpr TwoLines zonee{"Khu", "Vực"};
inline constexpr FixedText zone = "Khu vực";
inline constexpr FixedText map = "Bản đồ";
inline constexpr FixedText item_receive2 = "Vật phẩm sẽ nhận";
inline constexpr FixedText item = "Vật phẩm";
// `receive` has the same word, and `receive_all` is the caption for taking everything, set on two
// lines.
inline constexpr FixedText receive_upper = "Nhận";
inline constexpr FixedText receive_all = "Nhận\ntất cả";
inline constexpr FixedText go_to_quest = "Hãy đến vị trí chớp nháy trên bản đồ để làm nhiệm vụ";
// Ends in a line break, so that further text starts below it. The race names here and in the next
// two are fixed, while MENUGENDER() gives other names on some client types.
inline constexpr FixedText from_earth = "Dành cho Trái Đất\n";
inline constexpr FixedText from_vorna = "Dành cho Vorna\n";
inline constexpr FixedText from_keldo = "Dành cho Keldo\n";
inline constexpr FixedText pow_request = "Sức mạnh yêu cầu";
inline constexpr FixedText your_pow = "Sức mạnh của bạn";
inline constexpr FixedText used = "Đã dùng";
inline constexpr FixedText place = "ô";
inline constexpr FixedText UPGRADE = "Nâng cấp";
inline constexpr FixedText UPGRADING = "Đang nâng cấp";
inline constexpr FixedText make_shortcut = "Gán ô\nphím tắt";
// Ends in a blank for the number of the slot.
inline constexpr FixedText into_place = "Vào ô ";
inline constexpr FixedText move_to_chest = "Cất vào\nrương";
inline constexpr FixedText move_to_chest2 = "Cất vào\nrương";

// Talk, friends and peas
inline constexpr FixedText saying = "Nói chuyện";
inline constexpr FixedText miss = "Trượt";
inline constexpr FixedText donate = "Cho";
inline constexpr FixedText receive = "Nhận";
inline constexpr FixedText press_twice = "Nhấn 2 lần";
inline constexpr FixedText can_harvest = "Có thể thu hoạch";
// Leaves its bracket open: the caller adds what belongs inside and the closing one. `do_accept`
// does the same but names the # key in place of Y.
inline constexpr FixedText do_accept_qwerty = "Nhấn Y để đồng ý (";
inline constexpr FixedText do_accept = "Nhấn # để đồng ý (";
inline constexpr FixedText plsRestartGame = "Xin khởi động lại game để cập nhật dữ liệu";
inline constexpr FixedText is_online = "Đang online";
inline constexpr FixedText is_offline = "Đang offline";
inline constexpr FixedText make_friend = "Kết bạn";
inline constexpr FixedText chat_player = "Chat player";
inline constexpr FixedText chat_with = "Chat với";
inline constexpr FixedText clan_capsuledonate = "Capsule cho bang";
inline constexpr FixedText clan_capsuleself = "Capsule cá nhân";
inline constexpr FixedText clan_point = "Capsule bang";
inline constexpr FixedText give_pea = "Cho đậu";
inline constexpr FixedText receive_pea = "Nhận đậu";
inline constexpr FixedText request_pea = "Xin đậu";
// Counts occurrences and has nothing to do with the clock. The blank in front lets it follow a
// number directly, as in "3 lần".
inline constexpr FixedText time = " lần";
inline constexpr FixedText received = "Đã nhận";

// Clans
inline constexpr FixedText power = "Sức mạnh";
inline constexpr FixedText join_date = "Ngày gia nhập";
inline constexpr FixedText clan_leader = "Bang chủ";
inline constexpr FixedText clan_coleader = "Phó bang";
inline constexpr FixedText power_point = "Điểm sức mạnh";
inline constexpr FixedText member = "Thành viên";
inline constexpr TwoLines memberr{"Thành", "viên"};
inline constexpr TwoLines chatClan{"Chat", "bang"};
inline constexpr TwoLines leaveClan{"Rời", "bang"};
inline constexpr TwoLines createClan{"Lập", "bang"};
inline constexpr TwoLines findClan{"Tìm", "bang"};
inline constexpr TwoLines khau_hieuu{"Khẩu", "hiệu"};
inline constexpr TwoLines bieu_tuongg{"Biểu", "tượng"};
inline constexpr TwoLines request_pea2{"Xin", "đậu"};
inline constexpr FixedText level = "Cấp";
// Brings its own colon and blank, so the date can follow at once.
inline constexpr FixedText clan_birthday = "Ngày thành lập: ";
inline constexpr FixedText clan_list = "Danh sách bang";
inline constexpr FixedText not_join_clan = "Chưa vào bang";
// One message in five pieces. The pieces after the first start with a blank, so they also read
// correctly when joined without anything in between.
inline constexpr Texts<5> clanEmpty{"Hiện tại bang chỉ có", " 1 thành viên là bạn.", " Xin chờ có người xin vào.",
                                    " Bạn có thể chọn vào nhân vật", " khác để mời họ vào bang"};
inline constexpr FixedText input_clan_name = "Nhập tên bang";
inline constexpr FixedText clan_name = "Tên bang";
inline constexpr FixedText chat_clan = "Chat bang";
inline constexpr FixedText input_clan_name_to_create = "Nhập tên bang cần tạo";
inline constexpr FixedText input_clan_slogan = "Nhập khẩu hiệu bang";
// Has neither the clan's name nor a question mark; the name can follow the blank, and the mark is
// left to the caller.
inline constexpr FixedText do_u_want_join_clan = "Bạn có muốn xin vào bang ";
inline constexpr FixedText select_clan_icon = "Chọn biểu tượng bang";
inline constexpr FixedText request_join_clan = "Xin vào";
inline constexpr FixedText view_clan_member = "Xem thành\nviên";
inline constexpr FixedText create_clan_co_leader = "Phong\nphó bang";
inline constexpr FixedText create_clan_leader = "Phong\nchủ bang";
inline constexpr FixedText disable_clan_mastership = "Cắt chức";
inline constexpr FixedText kick_clan_mem = "Loại thành viên";
inline constexpr FixedText clan_name_blank = "Bạn chưa nhập tên bang";
inline constexpr FixedText clan_slogan_blank = "Bạn chưa nhập khẩu hiệu";
inline constexpr FixedText cannot_find_clan = "Không tìm thấy bang";
// Has no blank in front, unlike `time`, so one has to be added after the unit.
inline constexpr FixedText ago = "trước";
inline constexpr FixedText findingClan = "Đang tìm bang";

// Trading and shops
inline constexpr FixedText trade = "Giao dịch";
// Begins with a blank because a player's name goes before it. The form ending in `_upper` stands
// alone and starts with a capital; `locked_trade` has the same two forms.
inline constexpr FixedText not_lock_trade = " chưa khóa giao dịch";
inline constexpr FixedText not_lock_trade_upper = "Chưa khóa giao dịch";
inline constexpr FixedText locked_trade = " đã khóa giao dịch";
inline constexpr FixedText locked_trade_upper = "Đã khóa giao dịch";
inline constexpr FixedText lock_trade = "Khóa giao dịch";
inline constexpr FixedText wait_opp_lock_trade = "Chờ đối thủ khóa";
// Quotes the caption of `done`; if that word changes, this hint has to change too, or it points to
// a button that is not there.
inline constexpr FixedText press_done = "Nhất nút 'Xong'";
inline constexpr FixedText done = "Xong";
inline constexpr FixedText opponent = "Đối phương";
inline constexpr FixedText you = "Bạn";
inline constexpr FixedText mlock = "Khóa";
inline constexpr FixedText money_trade = "Số tiền giao dịch";
inline constexpr FixedText GETOUT = "Lấy ra";
inline constexpr FixedText MOVEOUT = "Bỏ ra";
inline constexpr FixedText MOVEFORPET = "Mặc cho\nđệ tử";
inline constexpr FixedText SALE = "Bán";
inline constexpr FixedText input_money_to_trade = "Nhập số tiền muốn giao dịch";
inline constexpr FixedText input_money = "Nhập số tiền";
inline constexpr FixedText input_money_wrong = "Số tiền không hợp lệ, vui lòng nhập lại";
inline constexpr FixedText not_enough_money = "Bạn không đủ tiền";
inline constexpr FixedText input_quantity_to_trade = "Nhập số lượng muốn giao dịch";
inline constexpr FixedText input_quantity = "Nhập số lượng";
inline constexpr FixedText input_quantity_wrong = "Nhập sai số lượng, vui lòng nhập lại";
inline constexpr FixedText already_has_item = "Đã có vật phẩm này";
inline constexpr FixedText unlock_item_to_trade = "Vui lòng mở khóa trước khi sử dụng vật phẩm để giao dịch";
inline constexpr FixedText root = "gốc";
inline constexpr FixedText need = "cần";
// Means enough, so it is not the capitalised form of `need` and the two cannot be swapped.
inline constexpr FixedText need_upper = "Đủ";
inline constexpr FixedText free = "miễn phí";
inline constexpr FixedText select_item = "Chọn vật phẩm";
inline constexpr FixedText random = "Bất kì";
inline constexpr FixedText say_hello = "Xin chào!";
inline constexpr FixedText say_wat_do_u_want_to_buy = "Bạn muốn mua gì?";
inline constexpr FixedText say_wat_do_u_want_to_buy2 = "Bạn muốn học gì?";
inline constexpr FixedText do_u_sure_to_trade = "Bạn có chắc muốn giao dịch với những vật phẩm trên không ?";
inline constexpr FixedText learn_with = "Học bằng";
inline constexpr FixedText buy_with = "Mua bằng";
inline constexpr FixedText can_not_do_when_die = "Không thể thực hiện khi đang kiệt sức";
// Broken into two lines, as `use_for_trade` is; text that runs on in one line would keep the
// break.
inline constexpr FixedText use_for_combine = "Chọn để\nkết hợp";
inline constexpr FixedText use_for_trade = "Chọn để\ngiao dịch";
inline constexpr FixedText not_enough_luong_world_channel = "Bạn không đủ ngọc để chat kênh thế giới";
// Shows no price, although its name contains a number.
inline constexpr FixedText world_channel_5_luong = "Chat kênh thế giới";
// Follows a player's name, for which it brings the blank.
inline constexpr FixedText want_to_trade = " muốn giao dịch với bạn";

// Potential points and skills
inline constexpr FixedText hasJustUpgrade1 = "Kỹ năng ";
inline constexpr FixedText hasJustUpgrade2 = " vừa lên cấp ";
inline constexpr FixedText potential_to_learn = "tiềm năng đến Ardo học";
inline constexpr FixedText potential_point = "Điểm tiềm năng";
inline constexpr FixedText achievement_point = "Điểm thành tích";
inline constexpr FixedText increase = "tăng";
inline constexpr FixedText increase_upper = "Tăng";
// Goes with `not_enough_potential_point2` around two numbers, what the player has and what is
// needed: "Bạn chỉ có 50 điểm tiềm năng. Hãy luyện tập thêm để có đủ 100".
inline constexpr FixedText not_enough_potential_point1 = "Bạn chỉ có ";
inline constexpr FixedText not_enough_potential_point2 = " điểm tiềm năng. Hãy luyện tập thêm để có đủ ";
// Opens a question of five parts: this, the cost, `use_potential_point_for2`, the gain and one of
// the endings below. With 1000, 20 and `for_HP` it reads "Bạn có muốn dùng 1000 tiềm năng để tăng
// vào 20 HP không?"
inline constexpr FixedText use_potential_point_for1 = "Bạn có muốn dùng ";
inline constexpr FixedText use_potential_point_for2 = " tiềm năng để tăng vào ";
inline constexpr FixedText for_HP = " HP không?";
inline constexpr FixedText for_KI = " KI không?";
inline constexpr FixedText for_hit_point = " sức đánh không?";
inline constexpr FixedText for_armor = " giáp không?";
inline constexpr FixedText for_crit = " chí mạng không?";
// The three parts enclose a cost and a place. The second opens the bracket around the place and
// the third closes it, so leaving either out leaves a stray bracket.
inline constexpr FixedText can_buy_from_Mabrel1 = "Bạn cần ";
inline constexpr FixedText can_buy_from_Mabrel2 = " tiềm năng. Hãy tới gặp Mabrel (";
inline constexpr FixedText can_buy_from_Mabrel3 = ") để học kỹ năng này";
inline constexpr FixedText HP = "HP";
inline constexpr FixedText KI = "KI";
inline constexpr FixedText hit_point = "Sức đánh";
inline constexpr FixedText armor = "Giáp";
inline constexpr FixedText vitality = "Thể lực";
inline constexpr FixedText critical = "Chí mạng";
inline constexpr FixedText cap_do = "Cấp độ";
// Ends in a colon and a blank, so the amount can be added as it is.
inline constexpr FixedText KI_consume = "KI tiêu hao: ";
inline constexpr FixedText cooldown = "Hồi chiêu";
inline constexpr FixedText milisecond = "miligiây";
inline constexpr FixedText max_level_reach = "Đã đạt cấp tối đa";
// Takes the amount needed after its blank, as `learn_require` does. `potential` can name the unit,
// with a blank between the number and the word.
inline constexpr FixedText next_level_require = "Cấp kế cần ";
inline constexpr FixedText potential = "tiềm năng";
inline constexpr FixedText potential2 = "Tiềm năng";
inline constexpr FixedText not_learn = "Chưa học";
inline constexpr FixedText learn_require = "Để học cần ";
inline constexpr FixedText learn = "Học";
// The gain of 20 is part of the text, as are the 20 and the 1 in the next two. If the gain per
// step changes, these captions have to follow.
inline constexpr FixedText to_gain_20hp = "để tăng 20 HP gốc";
inline constexpr FixedText to_gain_20mp = "để tăng 20 MP gốc";
inline constexpr FixedText to_gain_1pow = "để tăng 1 sức mạnh gốc";

// Quests and lists
inline constexpr FixedText quest_place = "Địa điểm nhiệm vụ";
inline constexpr FixedText no_mission = "Không có nhiệm vụ";
// The reward follows the blank at the end.
inline constexpr FixedText reward_mission = "Hoàn thành, thưởng ";
inline constexpr FixedText achievement_mission = "Thành tích";
inline constexpr FixedText trangbi = "Trang bị";
inline constexpr FixedText wat_do_u_want = "Bạn muốn làm gì?";
// Both this and `on` say "choose", so neither shows which state a setting is in.
inline constexpr FixedText off = "Chọn";
inline constexpr FixedText on = "Chọn";
inline constexpr FixedText select_map = "Chọn nơi đến";
// Describes what choosing does: this one hides the world chat and `onPlease` shows it.
inline constexpr FixedText offPlease = "Chọn để ẩn chat thế giới";
inline constexpr FixedText onPlease = "Chọn để hiện chat thế giới";

// Consignment, downloads, guests and fusion
inline constexpr FixedText no_enemy = "Không có kẻ thù";
inline constexpr FixedText kigui = "Ký gửi";
inline constexpr FixedText kiguiXu = "Bán bằng\nvàng";
// Offers a sale for hồng ngọc, the currency of `RUBY`, while `LUONG` is ngọc. `kiguiLuongchat` is
// the same offer on one line, as `kiguiXuchat` is for `kiguiXu`.
inline constexpr FixedText kiguiLuong = "Bán bằng\nhồng ngọc";
inline constexpr FixedText kiguiXuchat = "Bán bằng vàng";
inline constexpr FixedText kiguiLuongchat = "Bán bằng hồng ngọc";
inline constexpr FixedText huykigui = "Hủy\nký gửi";
inline constexpr FixedText nhantien = "Nhận tiền";
inline constexpr FixedText dangban = "Đang bán";
inline constexpr FixedText daban = "Đã bán";
inline constexpr FixedText num = "Số lượng";
inline constexpr FixedText upTop = "Đưa lên\nđầu";
inline constexpr FixedText page = "Trang";
// Pulling down leads to the previous page, and pulling up, in `getUp`, to the next one.
inline constexpr FixedText getDown = "Kéo xuống để về trang trước";
inline constexpr FixedText getUp = "Kéo lên để sang trang sau";
inline constexpr FixedText notYetSell = "Chưa có vật phẩm nào";
inline constexpr FixedText charger = "Nạp tiền";
// Tells the player that topping up is locked until the quest for the 6-star gem is done, so it has
// to match that condition.
inline constexpr FixedText finishOstrel = "Bạn phải hoàn thành nhiệm vụ tìm ngọc 6 sao mới có thể nạp tiền";
// Warns a guest that leaving without registering may cost the character, then asks whether to
// leave.
inline constexpr FixedText note =
    "Bạn đang chơi bằng tài khoản khách và có thể mất nhân vật nếu chưa đăng ký. Bạn vẫn muốn thoát?";
inline constexpr FixedText faster = "Đi nhanh";
inline constexpr FixedText fasterQuestion = "Bạn có muốn trả phí để đến nơi nhanh hơn không?";
inline constexpr FixedText huy = "Hủy";
inline constexpr FixedText taidulieu = "Tải dữ liệu";
inline constexpr FixedText xoadulieu = "Xóa dữ liệu";
// Promises that the downloaded data and the saved accounts of all three tabs are deleted. Keep the
// wording in step with what the deletion covers.
inline constexpr FixedText deletaDataNote =
    "Dữ liệu đã tải và tài khoản đã lưu của cả ba tab sẽ bị xóa. Bạn có chắc không?";
inline constexpr FixedText playNew = "Chơi mới";
inline constexpr FixedText playAcc = "Chơi TK";
inline constexpr FixedText vuilongnhapduthongtin = "Vui lòng nhập đủ thông tin";
inline constexpr FixedText fusion = "Hợp thể";
// The compiler joins the two literals into one text, and the blank at the end of the first keeps
// the words apart there. The text warns that the pet and the equipment it wears are lost and that
// its power becomes potential.
inline constexpr FixedText sure_fusion =
    "Bạn có chắc muốn kết hợp vĩnh viễn với đệ tử của mình không? Bạn sẽ mất đệ tử và toàn bộ trang bị đệ tử đang mặc, "
    "toàn bộ sức mạnh của đệ tử sẽ chuyển thành tiềm năng của bạn";
inline constexpr FixedText fusionForever = "Hợp thể vĩnh viễn";
// Has a blank before the line break as well, so the first line is one blank longer than it looks.
inline constexpr FixedText den = "Dịch \nchuyển tới";
inline constexpr FixedText nhatvatpham = "Bạn có muốn nhặt vật phẩm này không?";

} // namespace kav::mResources
