// The inbound-invoice detail: the financial distribution of the tab "Fin&anceiro" — lines that
// split the invoice's total among commitments, cost objects and accounts, added, changed and
// deleted one at a time in their dialog or written from an apportionment table, the totals
// distributed and remaining, and the payables' buttons locked while anything remains.
#include <algorithm>
#include <string>

#include "frame/korva_lookups.h"
#include "frame/errors/mensagem_erro.h"
#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global5.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_custo_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"
#include "purchasing/inbound/nota_entrada_custo_regras.h"

namespace korva::purchasing {

namespace {

constexpr const char* kSqlInsereCusto = R"(INSERT INTO korva_mat.NOTA_ENTRADA_CUSTO
  (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, CODIGO_CONTA_CONTABIL, VALOR,
   ORIGEM)
VALUES (:ID_NOTA_ENTRADA_CUSTO, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_EMPENHO, :CODIGO_OBJETO_CUSTO,
        :CODIGO_CONTA_CONTABIL, :VALOR, :ORIGEM))";

constexpr const char* kSqlModificaCusto = R"(UPDATE korva_mat.NOTA_ENTRADA_CUSTO
   SET CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO,
       CODIGO_EMPENHO = :CODIGO_EMPENHO,
       CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL,
       VALOR = :VALOR
 WHERE ID_NOTA_ENTRADA_CUSTO = :OLD_ID_NOTA_ENTRADA_CUSTO)";

constexpr const char* kSqlExcluiCusto =
    "DELETE FROM korva_mat.NOTA_ENTRADA_CUSTO WHERE ID_NOTA_ENTRADA_CUSTO = :OLD_ID_NOTA_ENTRADA_CUSTO";

constexpr const char* kSqlTotalCusto = R"(/*PRG #1754*/
SELECT NVL(SUM(C.VALOR), 0) VALOR_DISTRIBUIDO,
       NVL((SELECT N.VALOR_TOTAL FROM korva_mat.NOTA_ENTRADA N
             WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA), 0) - NVL(SUM(C.VALOR), 0) A_DISTRIBUIR,
       NVL((SELECT N.VALOR_TOTAL FROM korva_mat.NOTA_ENTRADA N
             WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA), 0) VALOR_NOTA
  FROM korva_mat.NOTA_ENTRADA_CUSTO C
 WHERE C.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)";

constexpr const char* kSqlVerificaNotasReferenciadas = R"(SELECT
       korva_mat.PKG_NOTA_ENTRADA.VERIFICANOTAREFERENCIADA(:SEQUENCIAL_NOTA_ENTRADA) REFERENCIADA
  FROM DUAL)";

// The invoice's lines of a commitment that the items' cost-object distribution also uses.
constexpr const char* kSqlValidaAlteracaoDistribuicao = R"(SELECT COUNT(*)
  FROM korva_mat.NOTA_ENTRADA_CUSTO C
 WHERE C.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND C.CODIGO_EMPENHO = :CODIGO_EMPENHO
   AND EXISTS (SELECT 1 FROM korva_mat.OBJETO_CUSTO_ITEM_ENTRADA O
                WHERE O.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA
                  AND O.CODIGO_EMPENHO = C.CODIGO_EMPENHO))";

constexpr const char* kSqlDireitos = R"(/*PRG #4050*/
SELECT NVL(PERMITE_EXCLUIR_DISTRIB_FIN, 0) PERMITE_EXCLUIR_DISTRIB_FIN,
       NVL(ALTERAR_DISTRIBUICAO, 0) ALTERAR_DISTRIBUICAO
  FROM korva_rh.FUNCIONARIO
 WHERE USERNAME = USER)";

constexpr const char* kSqlPesquisaTabela = R"(SELECT ID_TABELA_RATEIO "Tabela", DESCRICAO "Descrição"
  FROM korva_ger.TABELA_RATEIO
 ORDER BY DESCRICAO)";

constexpr const char* kSqlIncluiPelaTabela = R"(BEGIN
  korva_ger.pkg_tabela_rateio_item.incluir_nota_entrada_custo(:p_id_tabela_rateio, :p_sequencial_nota_entrada);
  COMMIT;
END;)";

// Pair of commitment and cost object: unified, an active cost object granted to the user and
// allowed for the commitment's leaf account of the company (and of the referenced kind); else a
// cost object granted to the user and configured with the commitment for the company.
std::string SqlPar(bool unificado) {
  const std::string usuario =
      "EXISTS (SELECT 1 FROM korva_ger.OBJETO_CUSTO_FUNCIONARIO OCF INNER JOIN korva_rh.FUNCIONARIO F"
      " ON F.ID_FUNCIONARIO = OCF.ID_FUNCIONARIO WHERE F.USERNAME = USER AND OCF.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO)";
  if (!unificado)
    return "SELECT COUNT(*) FROM korva_ger.OBJETO_CUSTO O\n WHERE O.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO\n   AND " +
           usuario +
           "\n   AND EXISTS (SELECT 1 FROM korva_ger.EMPENHO_CONTA EC WHERE EC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"
           " AND EC.CODIGO_EMPENHO = :CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = :CODIGO_EMPRESA)";
  return "SELECT COUNT(*) FROM korva_ger.OBJETO_CUSTO O\n"
         "       INNER JOIN korva_fis.CONTA_CONTABIL_OBJETO_CUSTO CO ON CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
         "       INNER JOIN korva_fis.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = CO.CODIGO_CONTA_CONTABIL\n"
         " WHERE O.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO\n   AND NVL(O.ATIVO, 0) = 1\n   AND " +
         usuario +
         "\n   AND CC.CONTA = :CODIGO_EMPENHO"
         "\n   AND korva_fis.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0" +
         EscopoEmpresa("CC") + FiltroReferenciada("CC");
}

// The line's account by number within the company (leaf or not: the caller tells them apart).
std::string SqlConta() {
  return "SELECT CC.CODIGO_CONTA_CONTABIL, korva_fis.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) FILHOS\n"
         "  FROM korva_fis.CONTA_CONTABIL CC\n WHERE CC.CONTA = :CONTA" +
         EscopoEmpresa("CC") + "\n ORDER BY CC.CODIGO_CONTA_CONTABIL";
}

// Unified: an active financial commitment that is the number of a leaf account of the company,
// allowed by the referenced kind.
std::string SqlEmpenhoConta() {
  return "SELECT COUNT(*) FROM korva_ger.EMPENHO E\n"
         "       INNER JOIN korva_fis.CONTA_CONTABIL CC ON CC.CONTA = E.CODIGO_EMPENHO\n"
         " WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO\n   AND NVL(E.ATIVO, 0) = 1\n"
         "   AND NVL(E.TIPO_EMPENHO_FINANCEIRO, 0) = 1\n"
         "   AND korva_fis.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0" +
         EscopoEmpresa("CC") + FiltroReferenciada("CC");
}

constexpr const char* kSqlObjetoDaConta = R"(SELECT COUNT(*)
  FROM korva_ger.OBJETO_CUSTO O
       INNER JOIN korva_fis.CONTA_CONTABIL_OBJETO_CUSTO CO ON CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO
 WHERE O.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO
   AND NVL(O.ATIVO, 0) = 1
   AND CO.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL)";

bool EmEdicao(const data::DataSet& nota) { return nota.State() == data::dsEdit || nota.State() == data::dsInsert; }

bool Vazio(const data::Field& campo) { return campo.IsNull() || Trim(campo.AsString()).empty(); }

// A failed check: its message, the focus on the dialog's field, the save abandoned.
[[noreturn]] void Recusa(const std::string& mensagem, TMsgDlgType tipo, TWinControl* campo = nullptr) {
  MessageDlg(mensagem, tipo, {mbOK});
  if (campo != nullptr && campo->CanFocus()) campo->SetFocus();
  Abort();
}

void Informa(const std::string& mensagem) {
  MessageDlg(mensagem, mtInformation, {mbOK});
  Abort();
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::construirCusto() {
  Upd_DistribuicaoCusto.Name = "Upd_DistribuicaoCusto";
  Upd_DistribuicaoCusto.InsertSQL.SetText(kSqlInsereCusto);
  Upd_DistribuicaoCusto.ModifySQL.SetText(kSqlModificaCusto);
  Upd_DistribuicaoCusto.DeleteSQL.SetText(kSqlExcluiCusto);
  Q_DistribuicaoCusto.SetUpdateObject(&Upd_DistribuicaoCusto);
  Q_DistribuicaoCusto.AfterOpen = [this](data::DataSet& d) { Q_DistribuicaoCustoAfterOpen(d); };
  Q_DistribuicaoCusto.AfterScroll = [this](data::DataSet& d) { Q_DistribuicaoCustoAfterScroll(d); };
  Q_DistribuicaoCusto.AfterInsert = [this](data::DataSet& d) { Q_DistribuicaoCustoAfterInsert(d); };
  Q_DistribuicaoCusto.BeforePost = [this](data::DataSet& d) { Q_DistribuicaoCustoBeforePost(d); };
  Q_Total_Custo.Name = "Q_Total_Custo";
  Q_Total_Custo.SQL.SetText(kSqlTotalCusto);
  Q_Total_Custo.AfterOpen = [this](data::DataSet& d) { Q_Total_CustoAfterOpen(d); };
  DS_Total_Custo.SetDataSet(&Q_Total_Custo);
  Q_VerificaNotasReferenciadas.Name = "Q_VerificaNotasReferenciadas";
  Q_VerificaNotasReferenciadas.SQL.SetText(kSqlVerificaNotasReferenciadas);

  GrCusto->Caption = " Distribuição Financeira ";
  b_AdicionaCusto->Hint = "Adiciona registro ";
  b_ModificaCusto->Hint = "Modifica registro ";
  b_ExcluiCusto->Hint = "Exclui registro ";
  b_AdicionaCusto->OnClick = [this](TObject* s) { b_AdicionaCustoClick(s); };
  b_ModificaCusto->OnClick = [this](TObject* s) { b_ModificaCustoClick(s); };
  b_ExcluiCusto->OnClick = [this](TObject* s) { b_ExcluiCustoClick(s); };
  MenuItem2->ShortCut = TextToShortCut("Ins");
  MenuItem4->ShortCut = TextToShortCut("Enter");
  MenuItem5->ShortCut = TextToShortCut("Ctrl+Del");
  MenuItem2->OnClick = [this](TObject*) { b_AdicionaCusto->Click(); };
  MenuItem4->OnClick = [this](TObject*) { b_ModificaCusto->Click(); };
  MenuItem5->OnClick = [this](TObject*) { b_ExcluiCusto->Click(); };
  view_Custo->OnDblClick = [this](TObject*) { b_ModificaCusto->Click(); };
  const auto total = [this](const char* nome, const char* rotulo, const char* campo) {
    Add<TLabel>(std::string("Label") + nome, GrCusto)->Caption = rotulo;
    TDBText* texto = Add<TDBText>(nome, GrCusto);
    texto->SetDataSource(&DS_Total_Custo);
    texto->SetDataField(campo);
    return texto;
  };
  DBTextValorNota = total("DBTextValorNota", "Valor Nota", "VALOR_NOTA");
  DBTextDistribuido = total("DBTextDistribuido", "Distribuído", "VALOR_DISTRIBUIDO");
  DBTextADistribuir = total("DBTextADistribuir", "A Distribuir", "A_DISTRIBUIR");

  // The apportionment table, on the panel a freight category shows.
  pnlTabelaRateio->SetParent(pnDistribuicaoFinanceiraTopo);
  Add<TLabel>("LabelTabela", pnlTabelaRateio)->Caption = "Tabela";
  Edit2 = Add<TEdit>("Edit2", pnlTabelaRateio);
  SpeedButton2 = Add<TSpeedButton>("SpeedButton2", pnlTabelaRateio);
  Label39 = Add<TLabel>("Label39", pnlTabelaRateio);
  SpeedButton3 = Add<TSpeedButton>("SpeedButton3", pnlTabelaRateio);
  SpeedButton3->Hint = "Incluir Distribuição Financeira pela Tabela";
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
  Edit2->OnExit = [this](TObject* s) { Edit2Exit(s); };
  Edit2->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == 114 && SpeedButton2->Enabled) SpeedButton2->Click();
  };
  custoForm_ = CreateOwned<TF_Nota_Entrada_Detalhe_Custo_Novo>(*this, *this);
}

int TF_Nota_Entrada_Detalhe_Novo::NotaReferenciada() const {
  const data::Query& q = Q_VerificaNotasReferenciadas;
  return q.Active() && !q.IsEmpty() ? q.FieldByName("REFERENCIADA").AsInteger() : 0;
}

bool TF_Nota_Entrada_Detalhe_Novo::DataCustoAplica() const {
  const Variant corte = ValorConfig("DATA_SISTEMA_CUSTO_NE");
  const data::Field& entrada = MainTable->FieldByName("DATA_ENTRADA");
  return !corte.IsNullOrEmpty() && !entrada.IsNull() && DateOf(corte.AsDateTime()) <= DateOf(entrada.AsDateTime());
}

bool TF_Nota_Entrada_Detalhe_Novo::DataCustoRecusa() {
  const Variant corte = ValorConfig("DATA_SISTEMA_CUSTO_NE");
  const data::Field& entrada = MainTable->FieldByName("DATA_ENTRADA");
  if (corte.IsNullOrEmpty() || entrada.IsNull() || DateOf(entrada.AsDateTime()) >= DateOf(corte.AsDateTime()))
    return false;
  MessageDlg("Data de Entrada menor que a Data do Sistema de Custo!!!", mtWarning, {mbOK});
  return true;
}

void TF_Nota_Entrada_Detalhe_Novo::AbreTotalCusto() {
  ReabreCom(Q_Total_Custo, {{"SEQUENCIAL_NOTA_ENTRADA", Variant(SequencialNota())}});
}

void TF_Nota_Entrada_Detalhe_Novo::DireitosDistribuicao(Variant& excluir, Variant& alterar) const {
  const auto direitos = ConsultaSQL(kSqlDireitos);
  excluir = direitos->IsEmpty() ? Variant() : direitos->FieldByName("PERMITE_EXCLUIR_DISTRIB_FIN").Value();
  alterar = direitos->IsEmpty() ? Variant() : direitos->FieldByName("ALTERAR_DISTRIBUICAO").Value();
}

void TF_Nota_Entrada_Detalhe_Novo::b_AdicionaCustoClick(TObject* /*Sender*/) {
  if (!b_AdicionaCusto->Enabled) return;
  if (DataCustoRecusa()) Abort();
  if (EmEdicao(*MainTable)) GravaCabecalho();
  AbreTotalCusto();
  if (Q_Total_Custo.FieldByName("A_DISTRIBUIR").AsFloat() == 0 && Q_Total_Custo.FieldByName("VALOR_DISTRIBUIDO").AsFloat() > 0) {
    MessageDlg("Não há mais Saldo a ser Distribuído!!!", mtWarning, {mbOK});
    Abort();
  }
  custoForm_->NovoRegistro(Q_DistribuicaoCusto);
  AbreTotalCusto();
}

void TF_Nota_Entrada_Detalhe_Novo::b_ModificaCustoClick(TObject* /*Sender*/) {
  if (!Q_DistribuicaoCusto.Active() || Q_DistribuicaoCusto.IsEmpty()) return;
  data::Query& linha = Q_DistribuicaoCusto;
  // 1, 2. Lines that come from the items are changed through the items.
  if (ValorSQL(kSqlValidaAlteracaoDistribuicao, {{"SEQUENCIAL_NOTA_ENTRADA", Variant(SequencialNota())},
                                                 {"CODIGO_EMPENHO", linha.FieldByName("CODIGO_EMPENHO").Value()}})
          .AsInteger() > 0)
    Informa("Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da distribuição do item. Por "
            "favor, altere a distribuição pelo item !");
  if (linha.FieldByName("ORIGEM").AsString() == "A")
    Informa("Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da distribuição do item.\r"
            "Caso deseje alterá-lo, verifique as configurações de Conta Contábil e Objeto de Custo do Material!");
  if (!b_ModificaCusto->Enabled) return;
  // 3, 4.
  vImportacaoXML = false;
  Variant excluir, alterar;
  DireitosDistribuicao(excluir, alterar);
  if (excluir.IsNullOrEmpty() || excluir.AsInteger() == 0)
    Informa("Usuário não possui permissão para alterar a Distribuição Financeira !");
  if (ValorConfig("APROVACAO_PAGAMENTO").AsInteger() == 1 && Q_Titulo_Pagar.Active()) {
    // From the current payable to the last, each once.
    for (; !Q_Titulo_Pagar.Eof(); Q_Titulo_Pagar.Next()) {
      const data::Field* aprovacao = Q_Titulo_Pagar.FindField("SITUACAO_APROVACAO");
      const data::Field* origem = Q_Titulo_Pagar.FindField("ORIGEM");
      const std::string situacao = aprovacao == nullptr ? "" : aprovacao->AsString();
      if ((situacao == "A" || situacao == "V") && (origem == nullptr || origem->AsString() != "P") &&
          !alterar.IsNullOrEmpty() && alterar.AsInteger() == 0)
        Informa("Usuário não possui permissão para alterar a Distribuição Financeira de Títulos Aprovados ou Vistados !");
    }
  }
  // 5. A preparation that fails is shown, the invoice's changes dropped, and the line opens anyway.
  data::DataSet& nota = *MainTable;
  try {
    if (EmEdicao(nota) && Situacao() != "F") GravaCabecalho();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& erro) {
    MessageBox(MensagemDoErro(erro), "Atenção", MB_ICONWARNING);
    nota.Cancel();
    nota.Edit();
  }
  custoForm_->vchecaFormShow = false;
  custoForm_->AlteraRegistro(Q_DistribuicaoCusto);
  AbreTotalCusto();
}

void TF_Nota_Entrada_Detalhe_Novo::b_ExcluiCustoClick(TObject* /*Sender*/) {
  // A line generated from the items is never deleted here.
  if (!b_ExcluiCusto->Enabled || !Q_DistribuicaoCusto.Active() || Q_DistribuicaoCusto.IsEmpty() ||
      Q_DistribuicaoCusto.FieldByName("ORIGEM").AsString() == "A")
    return;
  Variant excluir, alterar;
  DireitosDistribuicao(excluir, alterar);
  if (excluir.IsNullOrEmpty() || excluir.AsInteger() == 0)
    Informa("Usuário não possui permissão para excluir a Distribuição Financeira !");
  // Only the current payable is looked at.
  if (ValorConfig("APROVACAO_PAGAMENTO").AsInteger() == 1 && Q_Titulo_Pagar.Active() && !Q_Titulo_Pagar.IsEmpty()) {
    const data::Field* aprovacao = Q_Titulo_Pagar.FindField("SITUACAO_APROVACAO");
    const data::Field* origem = Q_Titulo_Pagar.FindField("ORIGEM");
    const std::string situacao = aprovacao == nullptr ? "" : aprovacao->AsString();
    if ((situacao == "A" || situacao == "V") && (origem == nullptr || origem->AsString() != "P") &&
        alterar.AsInteger() == 0)
      Informa("Usuário não possui permissão para excluir a Distribuição Financeira de Títulos Aprovados ou Vistados !");
  }
  custoForm_->ExcluiRegistro(Q_DistribuicaoCusto);
  AbreTotalCusto();
}

void TF_Nota_Entrada_Detalhe_Novo::Q_DistribuicaoCustoAfterOpen(data::DataSet& linhas) {
  linhas.FieldByName("VALOR").DisplayFormat = ",0.00";
  // Half the tab; with lines, room for up to ten of them.
  int altura = TabSheetCusto->Height / 2;
  if (!linhas.IsEmpty()) altura = 22 + pnDistribuicaoFinanceiraTopo->Height + 40 + 22 + std::min(linhas.RecordCount(), 10) * 19 - 2;
  GrCusto->Height = std::max(altura, 115);
  ReabreCom(Q_VerificaNotasReferenciadas, {{"SEQUENCIAL_NOTA_ENTRADA", Variant(SequencialNota())}});
  AbreTotalCusto();
  // Opening stands on the first line.
  Q_DistribuicaoCustoAfterScroll(linhas);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_DistribuicaoCustoAfterScroll(data::DataSet& linhas) {
  if (Situacao() == "F") return;
  AbreTotalCusto();
  const bool manual = linhas.IsEmpty() || linhas.FieldByName("ORIGEM").AsString() != "A";
  b_ExcluiCusto->Enabled = manual;
  MenuItem5->Enabled = manual;
}

void TF_Nota_Entrada_Detalhe_Novo::Q_DistribuicaoCustoAfterInsert(data::DataSet& linha) {
  linha.FieldByName("ID_NOTA_ENTRADA_CUSTO").SetAsFloat(ProximoValorSequencia("korva_mat.sq_nota_entrada_custo"));
  linha.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(SequencialNota());
  linha.FieldByName("ORIGEM").SetAsString("M");
  AbreTotalCusto();
  linha.FieldByName("VALOR").SetAsFloat(Q_Total_Custo.FieldByName("A_DISTRIBUIR").AsFloat());
}

void TF_Nota_Entrada_Detalhe_Novo::Q_DistribuicaoCustoBeforePost(data::DataSet& linha) {
  TF_Nota_Entrada_Detalhe_Custo_Novo& dialogo = *custoForm_;
  const bool unificado = plano_contas_unificado == 1;
  const ParametrosSQL parametros = dialogo.Parametros();
  const data::Field& empenho = linha.FieldByName("CODIGO_EMPENHO");
  const data::Field& objeto = linha.FieldByName("CODIGO_OBJETO_CUSTO");
  // 1. The pair of commitment and cost object.
  if (!Vazio(empenho) && !Vazio(objeto) && ValorCusto(SqlPar(unificado), parametros).AsInteger() == 0) {
    if (!unificado)
      Recusa("Objeto Custo e Empenho não cadastrados ou não permitido para o usuário!", mtWarning, dialogo.DBEdit1);
    if (Q_ContaContabil.Active() && !Q_ContaContabil.IsEmpty() &&
        Q_ContaContabil.FieldByName("POSSUI_OBJETO_CUSTO").AsInteger() > 1)
      Recusa("Objeto Custo e Conta Contábil não cadastrados ou não permitido para o usuário!", mtWarning, dialogo.DBEdit1);
  }
  // 2.
  if (!Vazio(empenho)) {
    const Variant tipo = ValorSQL("SELECT G.TIPO FROM korva_ger.EMPENHO E INNER JOIN korva_ger.GRUPO_EMPENHO G "
                                  "ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO",
                                  {{"CODIGO_EMPENHO", empenho.Value()}});
    if (tipo.IsNullOrEmpty() || (tipo.AsString() != "D" && tipo.AsString() != "I"))
      Recusa("O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !", mtError);
  }
  // 3.
  if (!Vazio(linha.FieldByName("CONTA"))) {
    const auto conta = ConsultaCusto(SqlConta(), parametros);
    if (conta->IsEmpty()) Recusa("Conta Contábil inválida !", mtError, dialogo.DBEdit3);
    if (conta->FieldByName("FILHOS").AsInteger() != 0) Recusa("Conta Contábil não é do último nível !", mtError, dialogo.DBEdit3);
    linha.FieldByName("CODIGO_CONTA_CONTABIL").SetValue(conta->FieldByName("CODIGO_CONTA_CONTABIL").Value());
  }
  if (!unificado) return;
  // 4.
  dialogo.verifica_conta_contabil(empenho.AsFloat());
  data::Query& conta = dialogo.Q_ContaContabil;
  const bool comConta = !conta.IsEmpty();
  if (comConta && conta.FieldByName("POSSUI_OBJETO_CUSTO").AsInteger() >= 1 &&
      ValorSQL(kSqlObjetoDaConta, {{"CODIGO_OBJETO_CUSTO", objeto.Value()},
                                   {"CODIGO_CONTA_CONTABIL", conta.FieldByName("CODIGO_CONTA_CONTABIL").Value()}})
              .AsInteger() == 0)
    Recusa("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ", mtError);
  if (comConta && conta.FieldByName("POSSUI_CENTRO_CUSTO").AsInteger() == 0 && !Vazio(objeto))
    Recusa("Objeto de Custo não Permitido! A Conta Contábil " + empenho.AsString() +
               " não requer Objeto de Custo! Verifique o Cadastro de Plano de Contas !",
           mtError);
  if (!Vazio(empenho) && ValorCusto(SqlEmpenhoConta(), dialogo.Parametros()).AsInteger() == 0)
    Recusa("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
           "configurá-la no cadastro de Plano de Contas! ",
           mtError);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Total_CustoAfterOpen(data::DataSet& totais) {
  for (const char* campo : {"VALOR_DISTRIBUIDO", "A_DISTRIBUIR", "VALOR_NOTA"}) totais.FieldByName(campo).DisplayFormat = ",0.00";
  if (!DataCustoAplica()) return;
  view_Titulo_Pagar->Enabled = true;
  if (totais.FieldByName("A_DISTRIBUIR").AsFloat() != 0) {
    for (TSpeedButton* botao : {b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento}) botao->Enabled = false;
    for (TMenuItem* item : {AdicionaTitulo1, ModificaTitulo1, ExcluiTitulo1}) item->Enabled = false;
    return;
  }
  const bool ativoPermanente = v_credito_icms_ativo_permanente == 1;
  if (Situacao() != "F" && vObrigatorioTituloPagar != 2) {
    for (TSpeedButton* botao : {b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento})
      botao->Enabled = !ativoPermanente;
  } else {
    b_add_vencimento->Enabled = false;
    b_exclui_vencimento->Enabled = false;
    b_modifica_vencimento->Enabled = !ativoPermanente;
  }
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton2Click(TObject* /*Sender*/) {
  const Variant tabela = F_PesquisaGlobal5->Open(kSqlPesquisaTabela, 1, 2, 1, pgWordSearch);
  if (tabela.IsNullOrEmpty()) return;
  Edit2->SetText(FloatToStr(tabela.AsDouble()));
  Edit2Exit(Edit2);
}

void TF_Nota_Entrada_Detalhe_Novo::Edit2Exit(TObject* /*Sender*/) {
  const Variant descricao =
      BuscaValor("korva_ger.tabela_rateio", "descricao", "id_tabela_rateio", "", Variant(Trim(Edit2->Text())));
  Label39->Caption = descricao.IsNullOrEmpty() ? std::string() : descricao.AsString();
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton3Click(TObject* /*Sender*/) {
  if (DataCustoRecusa()) Abort();
  if (MainTable->State() == data::dsEdit) GravaCabecalho();
  const std::string tabela = Trim(Edit2->Text());
  if (tabela.empty()) return;
  if (MessageDlg("Deseja incluir a Distribuição Financeira com base na Tabela " + Label39->Caption + "?",
                 mtConfirmation, mbYesNo) != mrYes)
    return;
  ExecutaSQL(kSqlIncluiPelaTabela, {{"P_ID_TABELA_RATEIO", Variant(StrToFloat(tabela))},
                                    {"P_SEQUENCIAL_NOTA_ENTRADA", Variant(SequencialNota())}});
  AbreLista(Q_DistribuicaoCusto);
}

}  // namespace korva::purchasing
