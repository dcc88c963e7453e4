#include "edoc/dialogs/f_edoc_observacao.h"

#include "platform/ui/standard_controls.h"

#include "edoc/manager/edoc_form.h"
#include "frame/errors/mensagem_erro.h"
#include "platform/data/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::edoc {

TF_eDocObservacao* F_eDocObservacao = nullptr;

namespace {

constexpr const char* kSqlObservacaoEntrada =
    "UPDATE korva_mat.nota_entrada SET observacoes_adicionais = :observacoes WHERE id_nota_fiscal = :id";
constexpr const char* kSqlObservacaoSaida =
    "UPDATE korva_mat.nota_saida SET observacoes_corpo = :observacoes WHERE id_nota_fiscal = :id";
constexpr const char* kSqlObservacaoCTe =
    "UPDATE korva_fis.cte SET observacoes_gerais = :observacoes WHERE id_cte = :id";
constexpr const char* kSqlObservacaoMDFe =
    "UPDATE korva_fis.mdfe SET informacao_complementar = :observacoes WHERE id_mdfe = :id";

}  // namespace

KORVA_REGISTER_FORM_BUILT(TF_eDocObservacao, TF_eDoc,
                          [](TComponent&, TF_eDoc& gerenciador) { return new TF_eDocObservacao(&gerenciador); });

TF_eDocObservacao::TF_eDocObservacao(TComponent* owner)
    : TF_DetailGrid5(owner), gerenciador_(*dynamic_cast<TF_eDoc*>(owner)) {
  F_eDocObservacao = this;
  Caption = "Observações";
  B_Novo->Visible = false;
  Novo1->Visible = false;
  Add<TLabel>("lblObservacoes")->Caption = "Observações";
  DBMemo1 = Add<TDBMemo>("DBMemo1");
  DBMemo1->SetDataSource(&gerenciador_.DS_Observacoes);
  DBMemo1->SetDataField("OBSERVACOES");
  FirstTabField = DBMemo1;
  OnShow = [this](TObject* sender) { FormShow(sender); };
}

TF_eDocObservacao::~TF_eDocObservacao() {
  if (F_eDocObservacao == this) F_eDocObservacao = nullptr;
}

void TF_eDocObservacao::FormShow(TObject* /*Sender*/) {
  data::Query& selecao = gerenciador_.Q_NFeSelecionada;
  DBMemo1->ReadOnly =
      selecao.Active() && !selecao.IsEmpty() && selecao.FieldByName("SITUACAO").AsString() == "C";
  if (DBMemo1->CanFocus()) SetActiveControl(DBMemo1);
}

void TF_eDocObservacao::B_GravaClick(TObject* /*Sender*/) {
  // The memo's text reaches its field before the save reads it.
  DBMemo1->UpdateRecord();
  try {
    gravaObservacoes();
  } catch (...) {
    Close();
    throw;
  }
  Close();
}

void TF_eDocObservacao::gravaObservacoes() {
  data::Query& observacoes = gerenciador_.Q_Observacoes;
  if (!observacoes.Active() || observacoes.IsEmpty()) return;
  const std::string tipo = observacoes.FieldByName("TIPO").AsString();
  if (tipo == "ne") {
    gravarObservacaoEntrada(gerenciador_.Q_NFeSelecionada);
  } else if (tipo == "ns") {
    gravarObservacaoSaida(gerenciador_.Q_NFeSelecionada);
  } else if (tipo == "ct") {
    gravarObservacaoCTe(gerenciador_.selecionarDocumentos(gerenciador_.fluxosCTe, "Observações"));
  } else if (tipo == "mdf") {
    // A manifest's remarks go to the manifests selected on its page, never to notes.
    data::Query& manifestos = gerenciador_.selecionarDocumentos(gerenciador_.fluxosMDFe, "Observações");
    if (confirmaVarios(manifestos, "MDFe")) gravar(manifestos, kSqlObservacaoMDFe, "ID_DOCUMENTO");
  }
}

bool TF_eDocObservacao::confirmaVarios(data::Query& documentos, const std::string& tipo) {
  if (documentos.RecordCount() <= 1) return true;
  return MessageBox("Atenção! Existe mais de uma " + tipo + " selecionada. Esta observação será aplicada em todas " +
                        tipo + "´s selecionadas.\rCofirma a operação?",
                    "Atenção", MB_YESNO + MB_ICONWARNING + MB_DEFBUTTON2) == IDYES;
}

void TF_eDocObservacao::gravar(data::Query& documentos, const std::string& sql, const std::string& chave) {
  // The memo's text as its field holds it (without the break that ends the last line).
  const std::string texto = gerenciador_.Q_Observacoes.FieldByName("OBSERVACOES").AsString();
  data::Database& database = data::DatabaseByName("Data_Base");
  const bool propria = !database.InTransaction();
  try {
    if (propria) database.StartTransaction();
    for (documentos.First(); !documentos.Eof(); documentos.Next()) {
      data::Query atualiza;
      atualiza.SQL.SetText(sql);
      atualiza.ParamByName("observacoes").SetAsString(texto);
      atualiza.ParamByName("id").SetValue(documentos.FieldByName(chave).Value());
      atualiza.ExecSQL();
    }
    if (propria) database.Commit();
  } catch (const Exception& erro) {
    if (propria && database.InTransaction()) database.Rollback();
    MessageBox("Problemas ao gravar Observações!\r" + MensagemDoErro(erro), Caption, MB_OK + MB_ICONERROR);
  }
}

void TF_eDocObservacao::gravarObservacaoSaida(data::Query& Q_Notas) {
  if (confirmaVarios(Q_Notas, "NFe")) gravar(Q_Notas, kSqlObservacaoSaida, "ID_NOTA_FISCAL");
}

void TF_eDocObservacao::gravarObservacaoEntrada(data::Query& Q_Notas) {
  if (confirmaVarios(Q_Notas, "NFe")) gravar(Q_Notas, kSqlObservacaoEntrada, "ID_NOTA_FISCAL");
}

void TF_eDocObservacao::gravarObservacaoCTe(data::Query& Q_Notas) {
  if (confirmaVarios(Q_Notas, "CTe")) gravar(Q_Notas, kSqlObservacaoCTe, "ID_DOCUMENTO");
}

}  // namespace korva::edoc
