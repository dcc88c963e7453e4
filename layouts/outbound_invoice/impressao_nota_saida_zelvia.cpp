// Zelvia's and Pertuna's outbound-invoice forms, 100 lines of 165 columns at 8 lines per inch,
// twenty item lines, no exit mark.
#include "layouts/outbound_invoice/impressao_nota_saida_zelvia.h"

#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "layouts/outbound_invoice/nota_por_job_blocos.h"
#include "platform/base/exceptions.h"

namespace korva {
namespace {

using layouts::kStandard;
using layouts::Value;
using namespace layouts::blocos;

// Turns the caller's pointer to the screen's pointer into a reference that the print calls can use
// without testing again. Ownership stays with the caller, so the screen must outlive the print
// run.
TF_Nota_Faturada& Formulario(TF_Nota_Faturada** form) {
  // The outer pointer is tested first because the second test dereferences it. Either one being
  // null ends in the same exception, the message telling the user to open the screen.
  if (form == nullptr || *form == nullptr) throw Exception("A tela de notas faturadas precisa estar aberta.");
  return **form;
}

layouts::NotaPorJobLayout MakeZelvia() {
  return {
      .page = PaginaS20(100, 165),
      .head =
          {
              {1, 127, kExpandido, Value::NoteNumber()},
              {11, 12, kStandard, Value::Field("DESCRICAO_NATUREZA_OPERACAO").Cut(40)},
              {11, 58, kStandard, Value::Derived(CodigoOperacao)},
              {15, 12, kStandard, Value::Field("NOME_CLIENTE")},
              {15, 110, kStandard, Value::Derived(DocumentoCliente)},
              {15, 149, kStandard, Value::Field("DATA_EMISSAO")},
              {18, 12, kStandard, Value::Field("ENDERECO_CLIENTE")},
              {18, 86, kStandard, Value::Field("BAIRRO_CLIENTE")},
              {18, 120, kStandard, Value::Field("CEP_CLIENTE")},
              {18, 149, kStandard, Value::Field("DATA_SAIDA")},
              {20, 12, kStandard, Value::Field("CIDADE_CLIENTE")},
              {20, 66, kStandard, Value::Field("FONE_CLIENTE")},
              {20, 97, kStandard, Value::Field("UF_CLIENTE")},
              {20, 104, kStandard, Value::Derived(InscricaoCliente)},
          },
      .duplicatas = {23, 24, 26, {59, 85, 113, 139}},
      .lineBeforeItems = 31,
      .itemLineLimit = 20,
      .items = {ColunasProduto({11, 20, 79, 91, 99, 109, 124, 145}), 157, 20, 145},
      .observationColumn = 20,
      .totals =
          {
              {58, 23, kStandard, Value::Field("BASE_ICMS").Mask(kMoney)},
              {58, 52, kStandard, Value::Field("IMPOSTO_ICMS").Mask(kMoney)},
              {58, 83, kStandard, Value::Text("0,00")},
              {58, 111, kStandard, Value::Text("0,00")},
              {58, 141, kStandard, Value::Field("TOTAL_PRODUTOS").Mask(kMoney)},
              {61, 52, kStandard, Value::Text("0,00")},
              {61, 83, kStandard, Value::Field("DESPESAS_ACESSORIAS").Mask(kMoney)},
              {61, 111, kStandard, Value::Field("VALOR_TOTAL_IPI").Mask(kMoney)},
              {61, 141, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney)},
          },
      .freight = {61, 23, kStandard, Value::Field("FRETE").Mask(kMoney)},
      .volumes = {70, 15, kStandard, Value::Field("QUANTIDADE_VOLUMES")},
      .transport =
          {
              {65, 12, kStandard, Value::Field("RAZAO_SOCIAL_TRANSPORTADORA")},
              {65, 102, kStandard, Value::Field("TIPO_FRETE")},
              {65, 107, kComp12, Value::Field("PLACA_VEICULO")},
              {65, 133, kStandard, Value::Field("CGC_TRANSPORTADORA")},
              {67, 12, kStandard, Value::Field("ENDERECO_TRANSPORTADORA")},
              {67, 87, kStandard, Value::Field("CIDADE_TRANSPORTADORA")},
              {67, 127, kStandard, Value::Field("UF_TRANSPORTADORA")},
              {67, 133, kStandard, Value::Field("INSCRICAO_ESTADUAL_TRANSP")},
              {70, 28, kStandard, Value::Field("ESPECIE_VOLUMES")},
              {70, 59, kStandard, Value::Field("MARCA")},
              {70, 120, kStandard, Value::Field("PESO_BRUTO").Mask("###.00")},
              {70, 141, kStandard, Value::Field("PESO_LIQUIDO").Mask("###.00")},
              {71, 43, kStandard, Value::Derived(Pedido)},
          },
      .suframa = {76, 12, kStandard, Value::Derived(CadastroSuframa)},
      .summary = layouts::IcmsSummary{75},
      .pauta = {76, 82, 12, 21, "SELECT /*PRG#7869*/ C.tabela_pauta  "},
      .classificationLine = 82,
      .classificationComment = "/*PRG#7869*/",
  };
}

// The load list's driver (an employee whose entity holds the document) where the carrier would
// stand; nothing when the load list names none.
void Motorista(print::TRDprint& printer, const data::DataSet& note) {
  // A query of its own, local to the call, so that none of the screen's datasets is closed or
  // moved while the note is being printed.
  data::Query motorista("Data_Base");
  motorista.SQL.Add(" SELECT /*PRG#8163*/ R.SEQUENCIAL_ROMANEIO, ");
  motorista.SQL.Add("        R.CODIGO_MOTORISTA, F.NOME NOME_MOTORISTA, E.CPF_CNPJ, E.TIPO_ENTIDADE ");
  motorista.SQL.Add("   FROM korva_ven.ROMANEIO R, korva_rh.FUNCIONARIO F, korva_ven.ENTIDADE E ");
  motorista.SQL.Add("  WHERE R.SEQUENCIAL_ROMANEIO = :romaneio ");
  // Both joins are inner joins: a load list without a driver, or a driver without an entity,
  // yields no row at all, not a row with blanks.
  motorista.SQL.Add("    AND F.ID_FUNCIONARIO = R.CODIGO_MOTORISTA ");
  motorista.SQL.Add("    AND E.ID_ENTIDADE = F.ID_ENTIDADE ");
  // The key comes from the note being printed, so the lookup is repeated for each note. A null key
  // would match no row, since SQL equality with null is never true.
  motorista.ParamByName("romaneio").SetValue(note.FieldByName("SEQUENCIAL_ROMANEIO").Value());
  motorista.Open();
  if (motorista.IsEmpty()) return;
  printer.Imp(67, 12, motorista.FieldByName("NOME_MOTORISTA").AsString());
  // Reduces the entity type to two values: only an exact "J" stays "J", and anything else, an
  // empty text included, becomes "F".
  const std::string tipo = motorista.FieldByName("TIPO_ENTIDADE").AsString() == "J" ? "J" : "F";
  printer.Imp(67, 133, layouts::DocumentoPessoa(tipo, motorista.FieldByName("CPF_CNPJ").AsString()));
}

layouts::NotaPorJobLayout MakePertuna() {
  return {
      .page = PaginaS20(100, 165),
      .head =
          {
              {7, 106, kExpandido, Value::NoteNumber()},
              {13, 12, kStandard, Value::Field("DESCRICAO_NATUREZA_OPERACAO").Cut(40)},
              {13, 58, kStandard, Value::Derived(CodigoOperacao)},
              {17, 12, kStandard, Value::Field("NOME_CLIENTE")},
              {17, 110, kStandard, Value::Derived(DocumentoCliente)},
              {17, 149, kStandard, Value::Field("DATA_EMISSAO")},
              {19, 12, kStandard, Value::Field("ENDERECO_CLIENTE")},
              {19, 86, kStandard, Value::Field("BAIRRO_CLIENTE")},
              {19, 120, kStandard, Value::Field("CEP_CLIENTE")},
              {19, 149, kStandard, Value::Field("DATA_SAIDA")},
              {22, 12, kStandard, Value::Field("CIDADE_CLIENTE")},
              {22, 66, kStandard, Value::Field("FONE_CLIENTE")},
              {22, 97, kStandard, Value::Field("UF_CLIENTE")},
              {22, 104, kStandard, Value::Derived(InscricaoCliente)},
          },
      .duplicatas = {25, 27, 28, {59, 85, 113, 139}},
      .lineBeforeItems = 33,
      .itemLineLimit = 20,
      .items = {ColunasProduto({10, 20, 79, 91, 98, 109, 115, 143}), 156, 20, 145},
      .observationColumn = 20,
      .totals =
          {
              {60, 23, kStandard, Value::Field("BASE_ICMS").Mask(kMoney)},
              {60, 52, kStandard, Value::Field("IMPOSTO_ICMS").Mask(kMoney)},
              {60, 83, kStandard, Value::Field("BASE_ICMS_SUBSTITUICAO").Mask(kMoney)},
              {60, 111, kStandard, Value::Field("IMPOSTO_ICMS_SUBSTITUICAO").Mask(kMoney)},
              {60, 141, kStandard, Value::Field("TOTAL_PRODUTOS").Mask(kMoney)},
              {63, 52, kStandard, Value::Text("0,00")},
              {63, 83, kStandard, Value::Field("DESPESAS_ACESSORIAS").Mask(kMoney)},
              {63, 111, kStandard, Value::Field("VALOR_TOTAL_IPI").Mask(kMoney)},
              {63, 141, kStandard, Value::Field("VALOR_TOTAL").Mask(kMoney)},
          },
      .freight = {63, 23, kStandard, Value::Field("FRETE").Mask(kMoney)},
      .volumes = {72, 15, kStandard, Value::Field("QUANTIDADE_VOLUMES")},
      .transport =
          {
              {67, 99, kStandard, Value::Field("TIPO_FRETE")},
              {67, 104, kComp12, Value::Field("PLACA_VEICULO")},
              {72, 45, kStandard, Value::Field("ESPECIE_VOLUMES")},
              {72, 125, kStandard, Value::Field("PESO_BRUTO").Mask("###.00")},
              {72, 145, kStandard, Value::Field("PESO_LIQUIDO").Mask("###.00")},
              {76, 10, kStandard, Value::Derived(Pedido)},
          },
      .extraBlock = Motorista,
      .suframa = {76, 12, kStandard, Value::Derived(CadastroSuframa)},
      .summary = std::nullopt,
      .pauta = {79, 85, 12, 21, "SELECT /*PRG#8163*/ C.tabela_pauta  "},
      .classificationLine = std::nullopt,
      .classificationComment = "",
  };
}

}  // namespace

void ImpressaoNotaSaidaZelvia(TF_Nota_Faturada** form) {
  // Built on the first call and kept for the rest of the program, so later runs reuse it. Should
  // the building throw, the next call tries again.
  static const layouts::NotaPorJobLayout layout = MakeZelvia();
  // The screen is checked while the arguments are evaluated, so a missing one throws before the
  // print flow is entered and nothing has been printed.
  layouts::ImprimeNotaPorJob(layout, Formulario(form));
}

void Impressao_Nota_Saida_Pertuna(TF_Nota_Faturada** form) {
  // Separate from Zelvia's table: a position changed in one form does not move the other.
  static const layouts::NotaPorJobLayout layout = MakePertuna();
  layouts::ImprimeNotaPorJob(layout, Formulario(form));
}

}  // namespace korva
