// Hestavo's outbound-invoice form: 100 lines of 165 columns at 8 lines per inch, the exit mark,
// four duplicata slots, twenty item lines, the ICMS summary and the fiscal classifications.
#include "layouts/outbound_invoice/impressao_nota_saida_hestavo.h"

#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "layouts/outbound_invoice/nota_por_job_blocos.h"
#include "platform/base/exceptions.h"

namespace korva {
namespace {

using layouts::kStandard;
using layouts::Placement;
using layouts::Value;
using namespace layouts::blocos;

layouts::NotaPorJobLayout MakeHestavo() {
  layouts::NotaPorJobLayout layout{
      .page = PaginaS20(100, 165),
      .head =
          {
              {6, 108, kStandard, Value::Text("XX")},
              {4, 106, kExpandido, Value::NoteNumber()},
              {14, 12, kStandard, Value::Field("DESCRICAO_NATUREZA_OPERACAO").Cut(40)},
              {14, 58, kStandard, Value::Derived(CodigoOperacao)},
              {18, 12, kStandard, Value::Field("NOME_CLIENTE")},
              {18, 110, kStandard, Value::Derived(DocumentoCliente)},
              {18, 149, kStandard, Value::Field("DATA_EMISSAO")},
              {21, 12, kStandard, Value::Field("ENDERECO_CLIENTE")},
              {21, 86, kStandard, Value::Field("BAIRRO_CLIENTE")},
              {21, 120, kStandard, Value::Field("CEP_CLIENTE")},
              {20, 149, kStandard, Value::Field("DATA_SAIDA")},
              {23, 12, kStandard, Value::Field("CIDADE_CLIENTE")},
              {23, 66, kStandard, Value::Field("FONE_CLIENTE")},
              {23, 97, kStandard, Value::Field("UF_CLIENTE")},
              {23, 104, kStandard, Value::Derived(InscricaoCliente)},
          },
      .duplicatas = {26, 28, 29, {59, 85, 113, 139}},
      .lineBeforeItems = 34,
      .itemLineLimit = 20,
      .items = {ColunasProduto({11, 20, 79, 91, 99, 109, 124, 145}), 157, 20, 145},
      .observationColumn = 20,
      .totals =
          {
              {61, 23, kStandard, Value::Field("BASE_ICMS").Mask(kMoney)},
              {61, 52, kStandard, Value::Field("IMPOSTO_ICMS").Mask(kMoney)},
              {61, 83, kStandard, Value::Text("0,00")},
              {61, 111, kStandard, Value::Text("0,00")},
              {61, 141, kStandard, Value::Field("TOTAL_PRODUTOS").Mask(kMoney)},
              {64, 52, kStandard, Value::Text("0,00")},
              {64, 83, kStandard, Value::Field("DESPESAS_ACESSORIAS").Mask(kMoney)},
              {64, 111, kStandard, Value::Field("VALOR_TOTAL_IPI").Mask(kMoney)},
              {64, 141, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney)},
          },
      .freight = {64, 23, kStandard, Value::Field("FRETE").Mask(kMoney)},
      .volumes = {73, 15, kStandard, Value::Field("QUANTIDADE_VOLUMES")},
      .transport =
          {
              {68, 12, kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
              {68, 99, kStandard, Value::Field("TIPO_FRETE")},
              {68, 104, kComp12, Value::Field("PLACA_VEICULO")},
              {68, 133, kStandard, Value::Field("CGC_TRANSPORTADORA")},
              {71, 12, kStandard, Value::Field("ENDERECO_TRANSPORTADORA")},
              {71, 87, kStandard, Value::Field("CIDADE_TRANSPORTADORA")},
              {71, 127, kStandard, Value::Field("UF_TRANSPORTADORA")},
              {71, 133, kStandard, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
              {73, 28, kStandard, Value::Field("ESPECIE_VOLUMES")},
              {73, 59, kStandard, Value::Field("MARCA")},
              {73, 120, kStandard, Value::Field("PESO_BRUTO").Mask("###.00")},
              {73, 141, kStandard, Value::Field("PESO_LIQUIDO").Mask("###.00")},
              {75, 23, kStandard, Value::Derived(Pedido)},
          },
      .suframa = {79, 12, kStandard, Value::Derived(CadastroSuframa)},
      .summary = layouts::IcmsSummary{78},
      .pauta = {79, 85, 12, 21, "SELECT /*PRG#7869*/ C.tabela_pauta  "},
      .classificationLine = 85,
      .classificationComment = "/*PRG#7869*/",
  };
  return layout;
}

}  // namespace

void Impressao_Nota_Saida_Hestavo(TF_Nota_Faturada** form) {
  // Both pointer levels are tested, outer one first, because the last statement dereferences them
  // both. Nothing has been printed or built when this throws.
  if (form == nullptr || *form == nullptr) throw Exception("A tela de notas faturadas precisa estar aberta.");
  // Built by the first call that gets past the check, then reused until the program ends; a local
  // static is initialised once even if two first calls meet. As the table is shared by all later
  // runs, it may hold only where and how a value prints, never the data of one note.
  static const layouts::NotaPorJobLayout layout = MakeHestavo();
  // The screen goes in by reference and must stay open until the call returns.
  layouts::ImprimeNotaPorJob(layout, **form);
}

}  // namespace korva
