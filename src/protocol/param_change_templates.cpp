/*
 * Builds a field's own parameter-change template by resolving its address against a blank store;
 * effect-row fields instead share the fixed EffectRow template.
 */
#include "protocol/param_change_templates.h"

namespace qp::core::ParamChangeTemplates {

std::optional<ParamChangeTemplate> of(const FieldDesc& field)
{
    if (field.coding == Coding::EffectRow) return EffectRow;
    static const ParameterStore kBlank{};
    const auto a = addressOf(kBlank, field, Unit{});
    if (!a) return std::nullopt;
    return make(a->ah, a->am, a->al, field.coding == Coding::Name ? ' ' : 0);
}

}  // namespace qp::core::ParamChangeTemplates
