// The Quendara certificate on the block-printer shape: blocks of 22 lines from line 15 with every
// column moved 5 to the left, an item's validity on the line under it when the host asks for it,
// "CONTINUA..." on the line printed last, the memo's text in lines of 150 padded with "*", and the
// Quendara closing block, whose origin is printed without the transfer split only under the
// "METODO_C" billing method.
#include "layouts/notarel/impressao_certificado_sanitario_quendara.h"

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
    .stampTag = "/*PRG# 6111*/",
    .firstItemLine = 15,
    .blockLines = 22,
    .itemBreakLines = 22,
    .validityLine = true,
    .description = K + 12,
    .weight = K + 98,
    .quantity = K + 118,
    .packing = K + 135,
    .quantityWidth = 12,
    .continua = layouts::BlockPlace{layouts::kLastPrintedLine, K + 140},
    .consigneeRule = layouts::ConsigneeRule::Override,
    .referenceConsigneeLength = 0,
    .typedConsigneeLength = 0,
    .emissionRule = layouts::EmissionRule::EditOrToday,
    .observation = {.memoOnly = true, .separator = "", .width = 150, .column = K + 12},
    .closing = layouts::FechamentoQuendara(BlockText::OriginMetodoC),
};

}  // namespace

void ImpressaoCertificadoSanitarioQuendara(TF_CertificadoInspecao** form) {
  layouts::ImprimeFormaBloco(kQuendara, **form);
}

}  // namespace korva
