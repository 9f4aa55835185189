/*
 * Turns the raw bytes of a pass into display strings for the tooltip and the information panel.
 * StitchTip rejects positions the picture does not show, lets BedTip choose one action for the
 * asked bed, then adds the carrier or the racking where the action calls for it. PassInfoValues
 * fills the panel's slots in label order and shares RackingText with the transfer tips, so both
 * spell a racking alike.
 */
#include "dezad/core/pass_texts.h"

#include <string_view>

namespace dezad {

std::string RackingText(uint8_t rock, uint8_t amount) {
    std::string text = rock == 0x80 ? "L" : "R";
    // Only the low nibble is the amount, since the high one carries the mode read below: 0x42 with
    // 0x82 gives "R2+M".
    text += std::to_string(amount & 0x0F);
    // A flag must stand alone in the low nibble; a combination such as 3 adds no sign.
    switch (rock & 0x0F) {
        case 1: text += '*'; break;
        case 2: text += '+'; break;
        case 4: text += '-'; break;
        case 8: text += '#'; break;
        default: break;
    }
    switch (amount >> 4) {
        case 4: text += 'S'; break;
        case 8: text += 'M'; break;
        default: break;
    }
    return text;
}

namespace {

enum class Tip {
    None,
    FrontKnit,
    BackKnit,
    FrontDrop,
    BackDrop,
    FrontTuck,
    BackTuck,
    FrontTuck2,
    BackTuck2,
    FrontThick,
    BackThick,
    BackToFront,
    FrontToBack
};

// The action of one bed on a needle of value v, the main action before the secondary
// one; knitting and dropping come before tucks, which come before transfers.
Tip BedTip(bool front, uint8_t act, const uint8_t (&mainValues)[15],
           const uint8_t (&secondValues)[15], uint8_t v, bool yarn) {
    // A transfer is only remembered at first, because a tuck or thick stitch found in the second
    // table must win over it.
    Tip main = Tip::None;
    if (SelectTable(mainValues).Selects(v)) {
        if (MainAction(act) == kActKnit) {
            // The same action without yarn casts the loop off, so carrier 0 turns a knit into a
            // drop.
            if (yarn) return front ? Tip::FrontKnit : Tip::BackKnit;
            return front ? Tip::FrontDrop : Tip::BackDrop;
        }
        if (MainAction(act) == kActTransfer) main = front ? Tip::FrontToBack : Tip::BackToFront;
    }
    if (SelectTable(secondValues).Selects(v)) {
        switch (SecondaryAction(act)) {
            case kActTuck: return front ? Tip::FrontTuck : Tip::BackTuck;
            case kActTuck2: return front ? Tip::FrontTuck2 : Tip::BackTuck2;
            case kActThick: return front ? Tip::FrontThick : Tip::BackThick;
            default: break;
        }
    }
    return main;
}

}  // namespace

std::string StitchTip(const BuildupPicture& picture, int pass, int needle, bool front) {
    // The sign is tested before the cast, as a negative pass would become a huge index.
    if (pass < 0 || static_cast<size_t>(pass) >= picture.passes.size()) return {};
    if (needle < 0 || needle >= picture.grid.Width()) return {};
    const tagPASSDATA& p = picture.passes[static_cast<size_t>(pass)];
    if (!IsShownPass(picture, p)) return {};

    const uint8_t carrier = PassCarrier(p);
    const Tip tip =
        front ? BedTip(true, p.bFrontAct, p.bFrontMain, p.bFrontSecond,
                       picture.grid.Row(p.wFrontRow)[static_cast<size_t>(needle)], carrier != 0)
              : BedTip(false, p.bBackAct, p.bBackMain, p.bBackSecond,
                       picture.grid.Row(p.wBackRow)[static_cast<size_t>(needle)], carrier != 0);

    const auto withCarrier = [&](std::string_view action) {
        return std::string(action) + kTipSeparator + "纱嘴: " + std::to_string(carrier);
    };
    const auto withRacking = [&](std::string_view action) {
        return std::string(action) + kTipSeparator + "摇床: " + RackingText(p.bRock, p.bRockNum);
    };
    switch (tip) {
        case Tip::FrontKnit: return withCarrier("动作：前编织");
        case Tip::BackKnit: return withCarrier("动作：后编织");
        // BedTip picks a drop only for carrier 0, so there is no carrier to show.
        case Tip::FrontDrop: return "动作：前落布";
        case Tip::BackDrop: return "动作：后落布";
        case Tip::FrontTuck: return withCarrier("动作：前吊目");
        case Tip::BackTuck: return withCarrier("动作：后吊目");
        case Tip::FrontTuck2: return withCarrier("动作：前板吊目二度");
        case Tip::BackTuck2: return withCarrier("动作：后板吊目二度");
        case Tip::FrontThick: return "动作：前板粗目";
        case Tip::BackThick: return "动作：后板粗目";
        case Tip::BackToFront: return withRacking("动作：后翻前");
        case Tip::FrontToBack: return withRacking("动作：前翻后");
        case Tip::None: break;
    }
    return {};
}

// The racking slot reads "0" here too, while a pass with both racking bytes zero reads "R0".
InfoValues ClearedInfoValues() {
    InfoValues values;
    values.fill("0");
    return values;
}

InfoValues PassInfoValues(const tagPASSDATA& pass) {
    InfoValues values;
    // Slots 0 to 4 take the parameters, 5 the racking and 6 to 8 the economiser values; this order
    // must match kInfoLabels.
    for (int i = 0; i < 5; ++i) values[static_cast<size_t>(i)] = std::to_string(pass.bParam[i]);
    values[5] = RackingText(pass.bRock, pass.bRockNum);
    for (int i = 0; i < 3; ++i)
        values[static_cast<size_t>(6 + i)] = std::to_string(pass.wEconomiser[i]);
    return values;
}

}  // namespace dezad
