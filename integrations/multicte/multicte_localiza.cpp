// The Multi CTe screen's search, the notes' selection and the pre-send checks.
#include "integrations/multicte/f_multicte.h"

#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"

namespace korva::integrations {

namespace {

// Fills the Multi CTe screen for one load, keeps the SEL mark on its notes and holds the checks
// that stop a send. The search opens the load first, since the company and carrier data sets take
// their keys from its row, and then sets the buttons. The selection methods collect note ids from
// the grid and write SEL through the data set. The checks report through exibirLog and stop by
// throwing.
constexpr int kLimiteSelecao = 50;

// The data set is closed before the parameter changes and opened after it, so its rows belong to
// the new value and the cursor starts on the first one.
void Reabre(data::Query& query, const std::string& param, const Variant& value) {
  query.Close();
  query.ParamByName(param).SetValue(value);
  query.Open();
}

// Keeps the data-aware controls still while a loop moves through the notes.
class ControlesSuspensos {
 public:
  // The destructor turns the controls on again even when an Edit or Post throws; a copy would do
  // so twice, hence the deleted copies.
  explicit ControlesSuspensos(data::DataSet& dataSet) : dataSet_(dataSet) { dataSet_.DisableControls(); }
  ~ControlesSuspensos() { dataSet_.EnableControls(); }
  ControlesSuspensos(const ControlesSuspensos&) = delete;
  ControlesSuspensos& operator=(const ControlesSuspensos&) = delete;

 private:
  data::DataSet& dataSet_;
};

void GravaSel(data::Query& notas, int valor) {
  notas.Edit();
  notas.FieldByName("SEL").SetAsInteger(valor);
  notas.Post();
}

}  // namespace

void TF_MultiCTe::B_LocalizaClick(TObject* /*Sender*/) {
  Reabre(Q_Romaneio, "SEQUENCIAL_ROMANEIO", Variant(FSequencialRomaneio));
  Reabre(Q_NotasFiscais, "SEQUENCIAL_ROMANEIO", Variant(FSequencialRomaneio));
  // Without a load the company data sets and the buttons stay as they were.
  if (Q_Romaneio.IsEmpty()) return;

  const Variant empresa = Q_Romaneio.FieldByName("CODIGO_EMPRESA").AsVariant();
  Reabre(Q_DadosAPI, "CODIGO_EMPRESA", empresa);
  Reabre(Q_Remetente, "CODIGO_EMPRESA", empresa);
  Reabre(Q_Transportadora, "SEQUENCIAL_TRANSPORTADORA",
         Q_Romaneio.FieldByName("SEQUENCIAL_TRANSPORTADORA").AsVariant());

  btnEnviarNFe->Caption = Q_Romaneio.FieldByName("SITUACAO_CARGA_MULTICTE").AsString().empty() ? "Envia" : "Reenvia";
  // The caption doubles as the state: only a load that already has a situation can be resolved or
  // cancelled.
  const bool registrada = btnEnviarNFe->Caption == "Reenvia";
  btnResolveNFe->Enabled = registrada;
  btnCancelaNFe->Enabled = registrada;

  // The cursor is on the first note after the opening, and only that note is looked at.
  const bool cteAutorizado =
      !Q_NotasFiscais.IsEmpty() && Q_NotasFiscais.FieldByName("CTE_SITUACAO").AsString() == "A";
  btnVisualizaCTe->Enabled = cteAutorizado;
  btnImprimeCTe->Enabled = cteAutorizado;
  const bool mdfeAutorizado = Q_Romaneio.FieldByName("MDFE_SITUACAO").AsString() == "A";
  btnVisualizaMDFe->Enabled = mdfeAutorizado;
  btnImprimeMDFe->Enabled = mdfeAutorizado;
}

void TF_MultiCTe::MarcaSelecao(int valor) {
  Q_NotasFiscais.Close();
  Q_NotasFiscais.Open();
  Q_NotasFiscais.First();
  cxGridNotasFiscais->FullExpand();
  // The notes in view order are taken before the loops move through the data set.
  std::vector<Variant> notas;
  for (int row = 0; row < cxGridNotasFiscais->RowCount(); ++row) {
    const int record = cxGridNotasFiscais->RowRecordIndex(row);
    if (record >= 0) notas.push_back(cxGridNotasFiscais->RecordValue(record, "ID_NOTA_FISCAL"));
  }

  ControlesSuspensos suspensos(Q_NotasFiscais);
  size_t quantidade = notas.size();
  // 50 notes are marked without a question; 51 bring it up, and "No" marks all 51. The text has
  // its own 50, so it must change together with kLimiteSelecao.
  if (quantidade > kLimiteSelecao && valor == 1 &&
      MessageBox("Deseja selecionar apenas as 50 primeiras NFe´s ?", "Atenção", MB_YESNO + MB_ICONQUESTION) ==
          IDYES) {
    for (Q_NotasFiscais.First(); !Q_NotasFiscais.Eof(); Q_NotasFiscais.Next()) {
      const std::string situacao = Q_NotasFiscais.FieldByName("SITUACAO").AsString();
      // Earlier marks go first, or a note beyond the first 50 could stay selected.
      if (situacao == "A" || situacao == "T") GravaSel(Q_NotasFiscais, 0);
    }
    quantidade = kLimiteSelecao;
  }
  for (size_t i = 0; i < quantidade; ++i)
    if (Q_NotasFiscais.Locate("ID_NOTA_FISCAL", notas[i])) GravaSel(Q_NotasFiscais, valor);
}

// Works on the notes as loaded, without the re-opening that MarcaSelecao does, so the present
// marks are there to be flipped: 1 becomes 0, any other value 1.
void TF_MultiCTe::InverteSelecao() {
  ControlesSuspensos suspensos(Q_NotasFiscais);
  cxGridNotasFiscais->FullExpand();
  std::vector<Variant> notas;
  for (int row = 0; row < cxGridNotasFiscais->RowCount(); ++row) {
    const int record = cxGridNotasFiscais->RowRecordIndex(row);
    if (record >= 0) notas.push_back(cxGridNotasFiscais->RecordValue(record, "ID_NOTA_FISCAL"));
  }
  for (const Variant& nota : notas) {
    if (!Q_NotasFiscais.Locate("ID_NOTA_FISCAL", nota)) continue;
    GravaSel(Q_NotasFiscais, Q_NotasFiscais.FieldByName("SEL").AsInteger() == 1 ? 0 : 1);
  }
}

// Stops at the first missing setting, so the green closing line means that all three were found.
void TF_MultiCTe::ValidaConfiguracaoAPI() {
  exibirLog("Iniciando Validação das configurações da API.", clBlack);
  if (!Q_DadosAPI.Active()) Reabre(Q_DadosAPI, "CODIGO_EMPRESA", Q_Romaneio.FieldByName("CODIGO_EMPRESA").AsVariant());
  if (Q_DadosAPI.FieldByName("ID_INTEGRACAO_API_MULTI_CTE").AsFloat() <= 0)
    throw Exception("Processo abortado! É necessário configurar a API de Integração Multi CTe.");
  if (Q_DadosAPI.FieldByName("CODIGO_FILIAL_INTEG_MULTI_CTE").AsFloat() <= 0)
    throw Exception("Processo abortado! É necessário configurar o Código Filial da Integração Multi CTe.");
  if (Q_DadosAPI.FieldByName("TOKEN").AsString().empty())
    throw Exception("Processo abortado! É necessário configurar o Token de Integração Multi CTe na API " +
                    Q_DadosAPI.FieldByName("NOME").AsString() + ".");
  exibirLog("Validação das configurações da API concluído.", clGreen);
}

// Looks at every note of the load, whether SEL is set or not, and moves the cursor.
void TF_MultiCTe::ValidaSituacaoNotas() {
  exibirLog("Realizando validação da situação das NFe(s).", clBlack);
  for (Q_NotasFiscais.First(); !Q_NotasFiscais.Eof(); Q_NotasFiscais.Next()) {
    const std::string situacao = Q_NotasFiscais.FieldByName("SITUACAO").AsString();
    if (situacao == "P" || situacao == "V" || situacao == "I" || situacao == "D")
      throw Exception("Existe(m) Nota(s) com a situação \"" + Q_NotasFiscais.FieldByName("SITUACAO_NOTA").AsString() +
                      "\". Para o envio do Multi CTe todas as notas deverão estar com a situação \"Autorizada\".");
  }
  exibirLog("Validação da situação das NFe(s) concluída.", clGreen);
}

// ProcessMessages lets the line appear during a long run, but other pending events of the screen
// can run inside this call too.
void TF_MultiCTe::exibirLog(const std::string& texto, TColor cor) {
  RichProgresso->AddLine(texto, cor, cor == clBlack ? TFontStyles{} : TFontStyles{fsBold});
  ProcessMessages();
}

}  // namespace korva::integrations
