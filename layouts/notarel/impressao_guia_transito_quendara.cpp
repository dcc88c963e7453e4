// The Quendara guide on the block-printer shape: blocks of 22 lines from line 15 with every
// column moved 5 to the left, an item's validity on the line under it when the host asks for it,
// the memo's text in lines of 150 padded with "*", "CONTINUA..." on the line the items reached,
// and a closing block at fixed lines 38 to 51 that prints the weight total only.
#include "layouts/notarel/impressao_guia_transito_quendara.h"

#include "layouts/notarel/block_shape.h"
#include "layouts/notarel/quendara_fechamento.h"

namespace korva {
namespace {

using layouts::BlockText;

constexpr int K = layouts::kQuendaraOffset;

const layouts::BlockShapeLayout kQuendara{
    .printer = &TF_CertificadoInspecao::RDprint1,
    .edibleCheck = false,
    .edibleCheckTag = "",
    .firstItemLine = 15,
    .blockLines = 22,
    .itemBreakLines = 21,
    .validityLine = true,
    .description = K + 12,
    .weight = K + 98,
    .quantity = K + 118,
    .packing = K + 135,
    .continua = layouts::BlockPlace{0, K + 140},
    .consigneeRule = layouts::ConsigneeRule::Override,
    .referenceConsigneeLength = 0,
    .typedConsigneeLength = 0,
    .emissionRule = layouts::EmissionRule::EditOrToday,
    .observation = {.memoOnly = true, .separator = "", .width = 150, .column = K + 12},
    .closing = layouts::FechamentoQuendara(BlockText::OriginBilling),
};

}  // namespace

void ImpressaoGuiaTransitoQuendara(TF_CertificadoInspecao** form) {
  layouts::ImprimeFormaBloco(kQuendara, **form);
}

}  // namespace korva
