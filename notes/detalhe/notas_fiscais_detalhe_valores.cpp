// The issued-notes detail on its page "&Valores": the note's discounts, changed in place, and its
// summary tax lines, kept through the tax-line editor.
#include "frame/korva_lookups.h"
#include "notes/detalhe/f_notas_fiscais_detalhe.h"
#include "notes/detalhe/notas_fiscais_detalhe_queries.h"
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"

namespace korva::notes {

namespace {

bool EmEdicao(const data::DataSet& dataSet) {
  return dataSet.State() == data::dsEdit || dataSet.State() == data::dsInsert;
}

void Focaliza(TWinControl* controle) {
  if (controle->CanFocus()) controle->SetFocus();
}

// Discount types: the code stored and the description shown.
struct TipoDesconto {
  const char* codigo;
  const char* descricao;
};
constexpr TipoDesconto kTiposDesconto[] = {{"PR", "Promocional"}, {"ES", "Especial"},  {"CO", "Concedido"},
                                           {"SF", "Suframa"},     {"IC", " ICMS Dispensado"}};
constexpr const char* kTipoTroca = "TR";

// The types the clerk may give a discount by typing their letter in the type column.
const char* DescricaoPorLetra(char letra) {
  switch (letra) {
    case 'C': case 'c': return "Concedido";
    case 'E': case 'e': return "Especial";
    case 'P': case 'p': return "Promocional";
    case 'T': case 't': return "Troca";
    default: return nullptr;
  }
}

const char* DescricaoTributacao(int tipo) {
  switch (tipo) {
    case 1: return "Tributado";
    case 2: return "Isentas";
    case 3: return "Outras";
    case 4: return "Diferença";
    case 5: return "Substituição";
    default: return nullptr;
  }
}

}  // namespace

// --- discounts ---

void TF_NotasFiscaisDetalhe::b_ModificaDescontoClick(TObject* /*Sender*/) {
  GravaNotaEmEdicao(false);
  Focaliza(DBGridDesconto);
  Q_Desconto_Nota.Edit();
}

void TF_NotasFiscaisDetalhe::DBGridDescontoKeyPress(TObject* /*Sender*/, char& Key) {
  if (DBGridDesconto->SelectedIndex() != 0) return;
  const char* descricao = DescricaoPorLetra(Key);
  Key = 0;
  if (descricao == nullptr || Q_Desconto_Nota.IsEmpty()) return;
  if (!EmEdicao(Q_Desconto_Nota)) Q_Desconto_Nota.Edit();
  Q_Desconto_Nota.FieldByName("DESCRICAO_TIPO").SetAsString(descricao);
}

void TF_NotasFiscaisDetalhe::Q_Desconto_NotaBeforePost(data::DataSet& desconto) {
  const std::string descricao = desconto.FieldByName("DESCRICAO_TIPO").AsString();
  const char* codigo = kTipoTroca;
  for (const TipoDesconto& tipo : kTiposDesconto)
    if (descricao == tipo.descricao) codigo = tipo.codigo;
  desconto.FieldByName("TIPO").SetAsString(codigo);
}

void TF_NotasFiscaisDetalhe::Q_Desconto_NotaAfterPost(data::DataSet& /*desconto*/) {
  Q_Desconto_Nota.ApplyUpdates();
  Q_Desconto_Nota.CommitUpdates();
}

// --- tax lines ---

void TF_NotasFiscaisDetalhe::b_AdicionaTributacaoClick(TObject* /*Sender*/) {
  TF_DetailGrid5* editor = Editor(TEditorItensNota::Tributacao).formulario;
  Focaliza(DBGridTributacao);
  GravaNotaEmEdicao(true);
  editor->NovoRegistro(Q_Tributacao_Saida);
}

void TF_NotasFiscaisDetalhe::b_ModificaTributacaoClick(TObject* /*Sender*/) {
  TF_DetailGrid5* editor = Editor(TEditorItensNota::Tributacao).formulario;
  Focaliza(DBGridTributacao);
  GravaNotaEmEdicao(true);
  editor->AlteraRegistro(Q_Tributacao_Saida);
}

void TF_NotasFiscaisDetalhe::b_ExcluiTributacaoClick(TObject* /*Sender*/) {
  Focaliza(DBGridTributacao);
  GravaNotaEmEdicao(true);
  // The base's delete works on the data set it is given and keeps it as its MainTable; the
  // detail goes on editing the note.
  data::Query* nota = MainTable;
  struct Restaura {
    data::Query*& mainTable;
    data::Query* nota;
    ~Restaura() { mainTable = nota; }
  } restaura{MainTable, nota};
  ExcluiRegistro(Q_Tributacao_Saida, true, 0);
}

void TF_NotasFiscaisDetalhe::Q_Tributacao_SaidaNewRecord(data::DataSet& linha) {
  linha.FieldByName("SEQUENCIAL_TRIBUTACAO_SAIDA").SetAsFloat(ProximoValorSequencia("korva_fis.sq_tributacao_saida"));
  linha.FieldByName("SEQUENCIAL_NOTA_SAIDA").SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
  linha.FieldByName("CODIGO_TIPO_TRIBUTACAO").SetAsInteger(1);
  for (const char* campo : {"BASE_CALCULO", "ALIQUOTA", "IMPOSTO_DEBITADO"}) linha.FieldByName(campo).SetAsFloat(0);
}

void TF_NotasFiscaisDetalhe::Q_Tributacao_SaidaBeforePost(data::DataSet& linha) {
  const char* tipo = DescricaoTributacao(linha.FieldByName("CODIGO_TIPO_TRIBUTACAO").AsInteger());
  if (tipo != nullptr) linha.FieldByName("TIPO_TRIBUTACAO").SetAsString(tipo);
  data::Query imposto;
  imposto.SQL.SetText(kSqlTipoImpostoSaida);
  imposto.ParamByName("CODIGO_TIPO_IMPOSTO").SetValue(linha.FieldByName("CODIGO_TIPO_IMPOSTO").AsVariant());
  imposto.ParamByName("CODIGO_EMPRESA").SetValue(Nota().FieldByName("CODIGO_EMPRESA").AsVariant());
  imposto.Open();
  if (imposto.FieldByName("QUANTIDADE").AsInteger() > 0) return;
  MessageDlg("Tipo imposto inválido !", mtError, {mbOK});
  Abort();
}

}  // namespace korva::notes
