/*
 * Builds one NPC's tree of menus at install time and tells a player's answers back as text. The
 * first menu's rows offer sub-menus under the same NPC id, so the next choice is looked up in the
 * one just offered; all but one of the sub-menu rows send a packet built beforehand. Replies come
 * back through the repeat functions, which read the fields in the order of the message. The
 * portrait is looked up while building, so avatars and icons must be loaded first.
 */
#include "sandbox/world/Showcase.h"

#include "sandbox/world/Chat.h"
#include "sandbox/world/Maps.h"
#include "sandbox/world/Npcs.h"

namespace sandbox {
namespace {

constexpr const char* NAME = "Cô Mận";
constexpr Look LOOK{46, 47, 48};
constexpr const char* LINK = "https://example.org/";

// The values go to the client as a field's type byte, so their order is part of the message.
enum FieldType { NUMERIC, ANY_TEXT, PASSWORD };
struct FormField {
    const char* name;
    FieldType type;
};
// Used both to ask and to read the answers, so a field added here changes the two together.
constexpr FixedTable FORM{FormField{"Tên", ANY_TEXT}, FormField{"Tuổi", NUMERIC}, FormField{"Mật khẩu", PASSWORD}};

MenuRow sending(std::string caption, Packet packet) {
    // The packet is kept by value and is the same for every player; a row that depends on who
    // chooses needs a function of its own.
    return {std::move(caption), [packet](Player& player) { player.send(packet); }};
}

MenuRow leadingTo(Server& server, std::string caption, Menu menu) {
    // offer takes its menu by value, so each choice hands over a fresh copy and the row can be
    // chosen again.
    return {std::move(caption), [&server, menu](Player& player) { offer(server, player, SHOWCASE_NPC, menu); }};
}

Menu menus() {
    Packet longRow(Cmd::OPEN_UI_MENU);
    for (int i = 1; i <= 10; ++i)
        longRow.utf(text::concat("Mục ", i));
    // The first row pairs each caption with a number that comes back: picking "Cam" makes
    // repeatMenuId tell 102.
    return {"Cháu muốn xem kiểu menu nào?",
            {
                sending("Phải\nchọn", Packet(Cmd::OPEN_MENU_ID).utf("").i8(2).utf("Táo").i16(101).utf("Cam").i16(102)),
                sending("Hàng dài", longRow),
                sending("Một mục", Packet(Cmd::OPEN_UI_NEWMENU).utf("Chỉ một\nmục")),
            }};
}

Menu boxes(const Server& server) {
    const int portrait = avatarOf(server, SHOWCASE_NPC);
    const std::string talk = "Chào cháu! Cô sẽ kể chuyện qua từng trang một.\n"
                             "|2|Dòng này màu xanh.\b--\b|7|1|Dòng này màu đỏ, nằm bên phải.\n"
                             "|1|Trang cuối rồi.\b<đếm>30>giây nữa là hết giờ";
    std::string news = "|7|Bản tin của làng\n--\n|0|Kéo lên để đọc tiếp";
    // Makes the text long, as its heading tells the reader to scroll.
    for (int day = 1; day <= 20; ++day)
        news += text::concat("\n|6|Ngày ", day, ": trời đẹp, đậu lớn nhanh.");
    // Writes what the big messages share. The byte that each caller adds next is 0 where nothing
    // follows, and 1 where a link and its button caption do.
    const auto bigMessage = [&](std::string_view content) {
        return Packet(Cmd::BIG_MESSAGE).i16(portrait).utf(content);
    };
    return {"Cháu muốn xem hộp thoại nào?",
            {
                sending("Kể chuyện", Packet(Cmd::OPEN_UI_SAY).i16(SHOWCASE_NPC).utf(talk).i16(portrait)),
                sending("Bản tin", bigMessage(news).i8(0)),
                sending("Liên kết", bigMessage("Nút bên trái mở một trang web.").i8(1).utf(LINK).utf("Mở trang")),
                sending("Báo tin", Packet(Cmd::DIALOG_MESSAGE).utf("Chúc cháu một ngày vui!")),
                sending("Câu hỏi", Packet(Cmd::ANDROID_IAP).i8(0).utf("Cháu có muốn mở trang web?").utf(LINK)),
            }};
}

Menu prompts() {
    Packet form = Packet(Cmd::CLIENT_INPUT).utf("Cháu điền giúp cô nhé");
    form.list8(FORM, [](Packet& out, const FormField& field) { out.utf(field.name).i8(field.type); });
    // The 7 is the text box's number, which repeatTextBox reads back ahead of the text.
    return {"Cháu muốn nhập gì?",
            {
                sending("Một dòng", Packet(Cmd::OPEN_TEXT_BOX_ID).utf("Cháu thích món gì nhất?").i16(7)),
                sending("Biểu mẫu", form),
            }};
}

Menu notices() {
    // Uses the same name and look that installShowcase enters into the catalog, so the speaker
    // matches the figure in the villages.
    Packet worldChat = Packet(Cmd::CHAT_THEGIOI_SERVER).utf(NAME).utf("Cả thế giới đều đọc được dòng này.");
    worldChat.i32(-SHOWCASE_NPC).i16(LOOK.head).i16(-1).i16(LOOK.body).i16(-1).i16(LOOK.leg).i8(0).i8(1);
    // The third row writes the chooser's own id, so its packet can only be built at the moment of
    // choice.
    return {
        "Cháu muốn nghe ai nói?",
        {
            sending("Bạn nhỏ", Packet(Cmd::SERVER_MESSAGE).utf("Tớ luôn bay theo cậu để báo tin.")),
            sending("Thế giới", worldChat),
            {"Chính\ncháu", [](Player& who) { who.send(Packet(Cmd::CHAT_MAP).i32(who.id).utf("Cháu chào cô ạ!")); }},
            sending(NAME, Packet(Cmd::NPC_CHAT).i16(SHOWCASE_NPC).utf("Cô ở ngay đây mà.")),
        }};
}

void repeatMenuRow(Player& player, int row, int option) {
    player.tell(text::concat("Đã chọn mục ", row, ", tùy chọn ", option));
}

void repeatMenuId(Player& player, Reader& reader) {
    player.tell(text::concat("Đã chọn mã ", reader.readShort()));
}

void repeatTextBox(Player& player, Reader& reader) {
    // Read in a statement of its own: C++ does not fix the order in which arguments are evaluated,
    // and the number must be read before the text.
    const int box = reader.readShort();
    player.tell(text::concat("Ô ", box, ": ", reader.readUTF()));
}

void repeatForm(Player& player, Reader& reader) {
    // A reply with another number of fields is dropped without an answer, as names and types are
    // matched to it by position alone.
    if (reader.readUnsignedByte() != FORM.size())
        return;
    Table<std::string> answers;
    for (const FormField& field : FORM) {
        // Read for a password too, or the next field would get its text. Of a password only the
        // length is repeated: six characters give "6 ký tự".
        const std::string answer = reader.readUTF();
        answers.push_back(text::concat(field.name, ": ",
                                       field.type == PASSWORD ? text::concat(text::length(answer), " ký tự") : answer));
    }
    player.tell(text::join(answers, ", "));
}

} // namespace

void installShowcase(Server& server) {
    const NpcKind kind{NAME, LOOK, {{"Trái cây", "Xoài", "Ổi"}}};
    Menu& first = addNpc(server, SHOWCASE_NPC, kind, "Cô có đủ mọi kiểu cửa sổ. Cháu muốn xem gì?");
    // Replaces the whole table, so rows from other topics have to be added after this.
    first.rows = {
        leadingTo(server, "Menu", menus()),
        leadingTo(server, "Hộp thoại", boxes(server)),
        leadingTo(server, "Nhập liệu", prompts()),
        leadingTo(server, "Lời nhắn", notices()),
    };
    for (const int village : VILLAGES)
        placeNpc(server, SHOWCASE_NPC, village, 120);
    // Comes after addNpc, since the word's description takes the name from the catalog.
    answerChatWord(server, "widgets", SHOWCASE_NPC);

    onPlainMenuChoice(server, SHOWCASE_NPC, repeatMenuRow);
    // No NPC id is read from these replies, so they are handled for the whole server, unlike the
    // plain menu's choice above.
    server.on(Cmd::OPEN_MENU_ID, repeatMenuId);
    server.on(Cmd::OPEN_TEXT_BOX_ID, repeatTextBox);
    server.on(Cmd::CLIENT_INPUT, repeatForm);
}

} // namespace sandbox
