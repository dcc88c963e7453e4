// The write-off of TF_Recebimento_Titulo: the write-off type, its check, and "&Baixar", which
// turns the chosen open titles into pending work rows (WORK_RECEBIMENTO) and hands them to the
// dialog that completes their kind of write-off.
#include <memory>
#include <vector>

#include "finance/receipts/f_recebimento_titulo.h"
#include "finance/receipts/f_recebimento_titulo_banco.h"
#include "finance/receipts/f_recebimento_titulo_banco_detalhe.h"
#include "finance/receipts/f_recebimento_titulo_cheque.h"
#include "finance/receipts/f_recebimento_titulo_conversao.h"
#include "finance/returns/pecas_devolucao.h"
#include "finance/write_off/conta_baixa.h"
#include "finance/write_off/parametros_baixa.h"
#include "finance/write_off/recebimento_fatura.h"
#include "finance/write_off/restricao_especie.h"
#include "finance/write_off/titulos_abertos.h"
#include "finance/write_off/trabalho_recebimento.h"
#include "finance/write_off/valores_baixa.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/transaction.h"
#include "platform/ui/dialogs.h"

namespace korva::finance {

namespace {

const char* const kCondicaoTipoUsavel =
    "RECEBER = 1 AND korva_fin.pkg_tipo_baixa.permissao_usuario(codigo_tipo_baixa) = 1";

const char* const kSqlPesquisaTipoBaixa =
    "SELECT Descricao \"Descrição\", Codigo_Tipo_Baixa \"Código\",\n"
    "  DECODE(Tipo, 'C', 'Cheque Pré-Datado', 'B', 'Banco', 'N', 'Cancelamento', 'F', 'Desconto Folha',\n"
    "         'D', 'A Vista', 'V', 'Conversão', '') \"Tipo\"\n"
    "FROM korva_fin.Tipo_Baixa\n"
    "WHERE Descricao LIKE :wordsearch ESCAPE '\\' AND Tipo IN ('C', 'B', 'N', 'D', 'F', 'V') AND RECEBER = 1\n"
    "  AND korva_fin.pkg_tipo_baixa.permissao_usuario(codigo_tipo_baixa) = 1";

// The work table written through the work rows' cache (the receipt dialogs change them).
const char* const kSqlInsereTrabalho =
    "INSERT INTO WORK_RECEBIMENTO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CHEQUE_PRE, SEQUENCIAL_TITULO_RECEBER,\n"
    "  CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2,\n"
    "  DATA, CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2, OBSERVACAO)\n"
    "VALUES (:SEQUENCIAL_MOVIMENTO_BANCARIO, :SEQUENCIAL_CHEQUE_PRE, :SEQUENCIAL_TITULO_RECEBER,\n"
    "  DECODE(:ACRESCIMO1, 0, NULL, :CONTA_ACRESCIMO1), :CODIGO_TIPO_BAIXA, :VALOR_BRUTO, :VALOR_LIQUIDO,\n"
    "  :ACRESCIMO1, :ACRESCIMO2, :DESCONTO1, :DESCONTO2, TRUNC(:DATA), DECODE(:ACRESCIMO2, 0, NULL, :CONTA_ACRESCIMO2),\n"
    "  DECODE(:DESCONTO1, 0, NULL, :CONTA_DESCONTO1), DECODE(:DESCONTO2, 0, NULL, :CONTA_DESCONTO2), :OBSERVACAO)";

const char* const kSqlAlteraTrabalho =
    "UPDATE WORK_RECEBIMENTO SET SEQUENCIAL_MOVIMENTO_BANCARIO = :SEQUENCIAL_MOVIMENTO_BANCARIO,\n"
    "  SEQUENCIAL_CHEQUE_PRE = :SEQUENCIAL_CHEQUE_PRE, SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER,\n"
    "  CONTA_ACRESCIMO1 = DECODE(:ACRESCIMO1, 0, NULL, :CONTA_ACRESCIMO1), CODIGO_TIPO_BAIXA = :CODIGO_TIPO_BAIXA,\n"
    "  VALOR_BRUTO = :VALOR_BRUTO, VALOR_LIQUIDO = :VALOR_LIQUIDO, ACRESCIMO1 = :ACRESCIMO1, ACRESCIMO2 = :ACRESCIMO2,\n"
    "  DESCONTO1 = :DESCONTO1, DESCONTO2 = :DESCONTO2, DATA = TRUNC(:DATA),\n"
    "  CONTA_ACRESCIMO2 = DECODE(:ACRESCIMO2, 0, NULL, :CONTA_ACRESCIMO2),\n"
    "  CONTA_DESCONTO1 = DECODE(:DESCONTO1, 0, NULL, :CONTA_DESCONTO1),\n"
    "  CONTA_DESCONTO2 = DECODE(:DESCONTO2, 0, NULL, :CONTA_DESCONTO2), OBSERVACAO = :OBSERVACAO\n"
    "WHERE SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER\n"
    "  AND SEQUENCIAL_MOVIMENTO_BANCARIO = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO\n"
    "  AND SEQUENCIAL_CHEQUE_PRE = :OLD_SEQUENCIAL_CHEQUE_PRE";

const char* const kSqlExcluiTrabalho =
    "DELETE FROM WORK_RECEBIMENTO WHERE SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER\n"
    "  AND SEQUENCIAL_MOVIMENTO_BANCARIO = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO\n"
    "  AND SEQUENCIAL_CHEQUE_PRE = :OLD_SEQUENCIAL_CHEQUE_PRE";

bool TituloUnico(const std::string& tipo) { return tipo == "D" || tipo == "F" || tipo == "N"; }

// The fields of the list's current row that the amounts read.
TituloAbertoBaixa TituloDaLinha(const data::DataSet& lista) {
  TituloAbertoBaixa titulo;
  titulo.sequencial_titulo_receber = lista.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat();
  titulo.valor_aberto = lista.FieldByName("VALOR_ABERTO").AsFloat();
  titulo.valor_atualizado = lista.FieldByName("VALOR_ATUALIZADO").AsFloat();
  titulo.valor_multa = lista.FieldByName("VALOR_MULTA").AsFloat();
  titulo.valor_mora = lista.FieldByName("VALOR_MORA").AsFloat();
  titulo.dias_atraso = lista.FieldByName("DIAS_ATRASO").AsFloat();
  if (!lista.FieldByName("DATA_DESCONTO").IsNull()) titulo.data_desconto = lista.FieldByName("DATA_DESCONTO").AsDateTime();
  titulo.desconto = lista.FieldByName("DESCONTO").AsFloat();
  titulo.abatimento = lista.FieldByName("ABATIMENTO").AsFloat();
  return titulo;
}

}  // namespace

void TF_Recebimento_Titulo::b_tipobaixaClick(TObject* Sender) {
  if (Edit3->CanFocus()) Edit3->SetFocus();
  F_PesquisaGlobal->Query.SQL.SetText(kSqlPesquisaTipoBaixa);
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  const Variant escolhido = F_PesquisaGlobal->Open();
  if (escolhido.IsNullOrEmpty()) return;
  Edit3->SetText(FormatFloat("0", escolhido.AsDouble()));
  Edit3Exit(Sender);
}

void TF_Recebimento_Titulo::Edit3KeyDown(TObject* Sender, Word& Key, TShiftState /*Shift*/) {
  if (Key == VK_F3) b_tipobaixaClick(Sender);
}

void TF_Recebimento_Titulo::Edit3Exit(TObject* /*Sender*/) {
  const int codigo = StrToIntDef(Trim(Edit3->Text()), 0);
  if (codigo == 0) {
    b_baixar->Enabled = false;
    return;
  }
  const Variant descricao =
      BuscaValor("korva_fin.Tipo_Baixa", "Descricao", "codigo_tipo_baixa", kCondicaoTipoUsavel, Variant(codigo));
  const Variant tipo = BuscaValor("korva_fin.Tipo_Baixa", "Tipo", "codigo_tipo_baixa", kCondicaoTipoUsavel, Variant(codigo));
  Label4->Caption = descricao.IsNullOrEmpty() ? "" : descricao.AsString();
  v_tipo_baixa = tipo.IsNullOrEmpty() ? "" : tipo.AsString();
  if (v_tipo_baixa.empty()) {
    b_baixar->Enabled = false;
    Abort();
  }
  if (v_tipo_baixa == "B" || v_tipo_baixa == "C" || v_tipo_baixa == "D" || v_tipo_baixa == "F" ||
      v_tipo_baixa == "N" || v_tipo_baixa == "V") {
    DBGrid3->Options = {dgEditing, dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs,
                        dgConfirmDelete, dgCancelOnExit};
    if (v_tipo_baixa == "B" || v_tipo_baixa == "C" || v_tipo_baixa == "V") DBGrid3->Options += dgMultiSelect;
    b_baixar->Enabled = true;
    return;
  }
  MessageDlg("Tipo de baixa inválida !\rSó serão permitidas os tipos de baixa 'Cheque Pré-Datado', 'Banco', "
             "'Cancelamento', 'Desconto Folha', 'Conversão' e 'A Vista'.",
             mtInformation, {mbOK});
  b_baixar->Enabled = false;
  if (Edit3->CanFocus()) Edit3->SetFocus();
  Abort();
}

void TF_Recebimento_Titulo::b_baixarClick(TObject* Sender) {
  const int codigo = StrToIntDef(Trim(Edit3->Text()), 0);
  if (codigo == 0) {
    MessageDlg("Tipo de baixa inválida !", mtInformation, {mbOK});
    b_baixar->Enabled = false;
    if (Edit3->CanFocus()) Edit3->SetFocus();
    Abort();
  }
  Edit3Exit(Sender);
  // The write-off needs a current title.
  if (!Q_Titulo_Aberto.Active() || Q_Titulo_Aberto.IsEmpty()) return;
  LimpaWorkRecebimento();

  // The collection-species restriction covers the rows selected now.
  const data::Bookmark atual = Q_Titulo_Aberto.GetBookmark();
  std::vector<double> selecionados;
  for (data::Bookmark marcada : DBGrid3->SelectedRows().ItemList()) {
    Q_Titulo_Aberto.GotoBookmark(marcada);
    selecionados.push_back(Q_Titulo_Aberto.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat());
  }
  Q_Titulo_Aberto.GotoBookmark(atual);
  VerificaEspecieCobranca(codigo, selecionados);

  const double empresa = EmpresaBaixa();
  const std::optional<ParametrosBaixa> parametros = LerParametrosBaixa(empresa);
  if (!parametros) {
    MessageDlg("Atenção! É preciso configurar a tabela de parâmetros financeiros!", mtWarning, {mbOK});
    Abort();
  }
  const int criterio = ComboBox1->ItemIndex();
  if ((criterio == kCriterioChave || criterio == kCriterioNumero || criterio == kCriterioCodigoBarras) &&
      !TituloUnico(v_tipo_baixa))
    DBGrid3->SelectedRows().SetCurrentRowSelected(true);

  const TDateTime dataBase = DataBase->Date();
  auto gravaLinha = [&]() {
    const TituloAbertoBaixa titulo = TituloDaLinha(Q_Titulo_Aberto);
    const ValoresBaixa valores = devolucao_integral && TituloUnico(v_tipo_baixa)
                                     ? ValoresDevolucaoIntegral(titulo)
                                     : CalculaValoresBaixa(titulo, *parametros, dataBase);
    GravaLinhaTrabalho(valores, codigo, dataBase, empresa);
    return valores;
  };

  if (TituloUnico(v_tipo_baixa)) {
    Q_Recebimento_Titulo.Close();
    Q_Recebimento_Titulo.SQL.SetText(sql_anterior);
    PreparaAtualizacaoTrabalho();
    const ValoresBaixa valores = gravaLinha();
    Q_Recebimento_Titulo.SQL.Add("AND WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER IN (" +
                                 FormatFloat("0", valores.sequencial_titulo_receber) + ")");
    Q_Recebimento_Titulo.Open();
    ConfirmaTituloUnico();
    Q_Recebimento_Titulo.Close();
    Q_Recebimento_Titulo.SQL.SetText(sql_anterior);
    Reativa_Sql();
    return;
  }

  // Several titles: each selected row (or the current one when none is).
  Q_Recebimento_Titulo.Close();
  Q_Recebimento_Titulo.SQL.SetText(sql_anterior);
  PreparaAtualizacaoTrabalho();
  Q_Cheque_Pre.Close();
  Q_Cheque_Pre.SQL.SetText(sql_anterior_cheque);
  std::string chaves;
  double total = 0;
  auto gravaSomando = [&]() {
    const ValoresBaixa valores = gravaLinha();
    total += valores.valor_liquido;
    return FormatFloat("0", valores.sequencial_titulo_receber);
  };
  if (DBGrid3->SelectedRows().Count() == 0) {
    chaves = gravaSomando();
  } else {
    Q_Titulo_Aberto.DisableControls();
    try {
      for (Q_Titulo_Aberto.First(); !Q_Titulo_Aberto.Eof(); Q_Titulo_Aberto.Next()) {
        if (!DBGrid3->SelectedRows().CurrentRowSelected()) continue;
        chaves += (chaves.empty() ? "" : ",") + gravaSomando();
      }
      Q_Titulo_Aberto.First();
    } catch (...) {
      Q_Titulo_Aberto.EnableControls();
      throw;
    }
    Q_Titulo_Aberto.EnableControls();
  }
  DBGrid3->SelectedRows().Clear();
  Q_Recebimento_Titulo.SQL.Add("AND (WORK_RECEBIMENTO.SEQUENCIAL_MOVIMENTO_BANCARIO = 1) "
                               "AND WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER IN (" + chaves + ")");
  Q_Recebimento_Titulo.Open();

  if (v_tipo_baixa == "B") {
    RecebePorBanco(total);
    Q_Recebimento_Titulo.Close();
    Q_Recebimento_Titulo.SQL.SetText(sql_anterior);
    Reativa_Sql();
    return;
  }
  if (v_tipo_baixa == "C") {
    RecebePorCheque();
    Q_Recebimento_Titulo.Close();
    Q_Recebimento_Titulo.SQL.SetText(sql_anterior);
    Reativa_Sql();
    return;
  }
  // Conversion.
  VerificaMesmoCliente();
  {
    Owned<TF_Recebimento_Titulo_Conversao> conversao(CreateOwned<TF_Recebimento_Titulo_Conversao>(*this, this));
    conversao->Q_Titulo_Destino.Close();
    conversao->Q_Titulo_Destino.Open();
    conversao->ShowModal();
  }
  Q_Recebimento_Titulo.Close();
  Q_Recebimento_Titulo.SQL.SetText(sql_anterior);
  Reativa_Sql();
}

void TF_Recebimento_Titulo::ConfirmaTituloUnico() {
  int confirmado = 0;
  {
    Owned<TF_Recebimento_Titulo_Banco_Detalhe> detalhe(CreateOwned<TF_Recebimento_Titulo_Banco_Detalhe>(*this, *this));
    detalhe->AdrockDBDateTimeEdit1->Enabled = true;
    detalhe->AdrockDBDateTimeEdit1->Color = clWindow;
    detalhe->AlteraRegistro(Q_Recebimento_Titulo);
    confirmado = static_cast<int>(detalhe->Tag);
  }
  // Left without confirming: no receipt.
  if (confirmado != 1) return;
  // The receipt is written under the lock only while its title is still as it was read: another
  // clerk may have received it since. Checked first with no lock held, so that a title settled
  // meanwhile is told at once, then again under the lock. In a goods return the receipt is a piece
  // of the return, recorded with it.
  try {
    VerificaTituloAberto(Q_Recebimento_Titulo);
  } catch (const Exception&) {
    Reativa_Sql();
    throw;
  }
  data::Transaction recebimento(Q_Recebimento_Titulo.GetDatabase());
  try {
    VerificaTituloAberto(Q_Recebimento_Titulo);
  } catch (const Exception&) {
    // Refused with nothing written: the list shows the title as it is now.
    recebimento.Rollback();
    Reativa_Sql();
    throw;
  }
  GravaRecebimentoFatura(Q_Recebimento_Titulo);
  // The receipt just written is the title's latest: no other clerk writes while this one holds the lock.
  const Variant chave =
      ValorSQL("SELECT MAX(sequencial_recebimento_fatura) FROM korva_fin.recebimento_fatura WHERE "
               "sequencial_titulo_receber = :titulo",
               {{"titulo", Q_Recebimento_Titulo.FieldByName("SEQUENCIAL_TITULO_RECEBER").Value()}});
  RegistraPecaDevolucao(TipoPeca::BaixaFatura, chave.IsNullOrEmpty() ? 0.0 : chave.AsDouble());
  recebimento.Commit();
}

void TF_Recebimento_Titulo::RecebePorBanco(double total) {
  Owned<TF_Recebimento_Titulo_Banco> banco(CreateOwned<TF_Recebimento_Titulo_Banco>(*this, *this));
  banco->DateEdit1->SetDate(DataBase->Date());
  banco->Label9->Caption = FormatFloat("#,###,###,##0.00", total);
  banco->Edit7->SetText(Q_Recebimento_Titulo.RecordCount() >= 2 ? std::string("DIVERSOS")
                                                                 : Q_Recebimento_Titulo.FieldByName("NUMERO_TITULO").AsString());
  data::Query empresa("Data_Base");
  empresa.SQL.SetText(
      "SELECT E.CODIGO_HISTORICO_RECEBIMENTO, I.DESCRICAO FROM korva_fis.empresa E, korva_fin.indice I\n"
      "WHERE I.CODIGO_INDICE (+) = E.CODIGO_INDICE AND E.CODIGO_EMPRESA = :empresa");
  empresa.ParamByName("empresa").SetAsFloat(EmpresaBaixa());
  empresa.Open();
  if (!empresa.IsEmpty()) {
    const data::Field& historico = empresa.FieldByName("CODIGO_HISTORICO_RECEBIMENTO");
    banco->Edit5->SetText(historico.IsNull() ? std::string() : FormatFloat("0", historico.AsFloat()));
    banco->Label14->Caption = empresa.FieldByName("DESCRICAO").AsString();
  }
  banco->Edit5Exit(nullptr);
  Q_Movimento.Close();
  Q_Movimento.ParamByName("sequencial_movimento_bancario").Clear();
  Q_Movimento.Open();
  banco->operacao = "N";
  banco->ShowModal();
}

void TF_Recebimento_Titulo::Q_MovimentoAfterInsert(data::DataSet& DataSet) {
  DataSet.FieldByName("CODIGO_EMPRESA").SetValue(Q_Recebimento_Titulo.FieldByName("CODIGO_EMPRESA").Value());
}

void TF_Recebimento_Titulo::RecebePorCheque() {
  data::Query sequencia("Data_Base");
  sequencia.SQL.SetText("select korva_fin.sq_cheque_pre.nextval sequence from dual");
  sequencia.Open();
  Q_Cheque_Pre.Close();
  Q_Cheque_Pre.ParamByName("ultima_sequence").SetValue(sequencia.Fields(0).Value());
  Q_Cheque_Pre.ParamByName("DATA").SetAsDateTime(DataBase->Date());
  Q_Cheque_Pre.Open();
  Owned<TF_Recebimento_Titulo_Cheque> dialogo(CreateOwned<TF_Recebimento_Titulo_Cheque>(*this, *this));
  cheque_ = dialogo.get();
  dialogo->operacao_cheque = "N";
  try {
    dialogo->ShowModal();
  } catch (...) {
    cheque_ = nullptr;
    throw;
  }
  cheque_ = nullptr;
}

void TF_Recebimento_Titulo::Q_Cheque_PreBeforeInsert(data::DataSet& DataSet) {
  int cheques = 0;
  if (!DataSet.IsEmpty())
    for (DataSet.First(); !DataSet.Eof(); DataSet.Next()) ++cheques;
  v_total_cheques_inserido = cheques;
}

void TF_Recebimento_Titulo::Q_Cheque_PreAfterInsert(data::DataSet& DataSet) {
  const double empresa = EmpresaBaixa();
  DataSet.FieldByName("TIPO_PESSOA").SetAsString("F");
  DataSet.FieldByName("CODIGO_EMPRESA").SetAsFloat(empresa);
  DataSet.FieldByName("CODIGO_EMPRESA_LOCAL").SetAsFloat(empresa);
  DataSet.FieldByName("NUMERO_COBRANCA").SetAsFloat(0);
  DataSet.FieldByName("DATA").SetAsDateTime(DataBase->Date());
  DataSet.FieldByName("SEQUENCIAL_CHEQUE_PRE").SetAsFloat(ProximoValorSequencia("korva_fin.sq_cheque_pre"));
  DataSet.FieldByName("CODIGO_REPRESENTANTE").SetValue(Q_Recebimento_Titulo.FieldByName("CODIGO_REPRESENTANTE").Value());
  if (cheque_ != nullptr) {
    const Variant conta = BuscaValor("korva_fin.conta_corrente", "sequencial_conta_corrente", "numero_conta", "",
                                     Variant(Trim(cheque_->Edit3->Text())));
    if (conta.IsNullOrEmpty()) {
      MessageDlg("Número de Conta Corrente Inválido !", mtError, {mbOK});
      if (cheque_->Edit3->CanFocus()) cheque_->Edit3->SetFocus();
      DataSet.Cancel();
      Abort();
    }
    DataSet.FieldByName("SEQUENCIAL_CONTA_CORRENTE").SetValue(conta);
  }
  data::Query especie("Data_Base");
  especie.SQL.SetText(
      "SELECT E.CODIGO_ESPECIE, E.DESCRICAO FROM korva_fin.parametros P, korva_fin.especie_titulo E\n"
      "WHERE E.SEQUENCIAL_ESPECIE_TITULO = P.SEQUENCIAL_ESPECIE_CHEQUE AND P.CODIGO_EMPRESA = :empresa");
  especie.ParamByName("empresa").SetAsFloat(empresa);
  especie.Open();
  DataSet.FieldByName("CODIGO_ESPECIE").SetValue(especie.IsEmpty() ? Variant::Null() : especie.Fields(0).Value());
  DataSet.FieldByName("DESCRICAO_ESPECIE").SetValue(especie.IsEmpty() ? Variant::Null() : especie.Fields(1).Value());
}

void TF_Recebimento_Titulo::Q_Cheque_PreBeforePost(data::DataSet& DataSet) {
  // The bank code is a number of the cheque, written into the condition as digits.
  const std::string banco = FormatFloat("0", DataSet.FieldByName("CODIGO_BANCO").AsFloat());
  DataSet.FieldByName("SEQUENCIAL_AGENCIA")
      .SetValue(BuscaValor("korva_fin.Agencia", "sequencial_agencia", "codigo_agencia", "CODIGO_BANCO = " + banco,
                           Variant(DataSet.FieldByName("CODIGO_AGENCIA").AsString())));
  DataSet.FieldByName("SEQUENCIAL_ESPECIE_TITULO")
      .SetValue(BuscaValor("korva_fin.especie_titulo", "sequencial_especie_titulo", "Codigo_especie", "",
                           DataSet.FieldByName("CODIGO_ESPECIE").Value()));
}

void TF_Recebimento_Titulo::Q_Recebimento_TituloBeforePost(data::DataSet& DataSet) {
  const double empresa = EmpresaBaixa();
  const std::pair<const char*, const char*> pares[] = {{"CONTA_CA1", "CONTA_ACRESCIMO1"},
                                                        {"CONTA_CA2", "CONTA_ACRESCIMO2"},
                                                        {"CONTA_CD1", "CONTA_DESCONTO1"},
                                                        {"CONTA_CD2", "CONTA_DESCONTO2"}};
  for (const auto& [numero, chave] : pares)
    DataSet.FieldByName(chave).SetValue(ChaveContaBaixa(Trim(DataSet.FieldByName(numero).AsString()), empresa));
}

void TF_Recebimento_Titulo::PreparaAtualizacaoTrabalho() {
  U_Recebimento_Titulo.InsertSQL.SetText(kSqlInsereTrabalho);
  U_Recebimento_Titulo.ModifySQL.SetText(kSqlAlteraTrabalho);
  U_Recebimento_Titulo.DeleteSQL.SetText(kSqlExcluiTrabalho);
  Q_Recebimento_Titulo.SetUpdateObject(&U_Recebimento_Titulo);
}

}  // namespace korva::finance
