// The payable editor's show sequence (what is loaded and what may be changed, control by control),
// its two editing modes and its closing sequence.
#include <cmath>

#include "finance/payables/f_titulo_pagar.h"
#include "finance/payables/f_titulo_pagar_detalhe.h"
#include "finance/payables/nota_entrada_aberta.h"
#include "frame/forms/habilita_controles.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::finance {

namespace {

double Numero(const Variant& valor) { return valor.IsNullOrEmpty() ? 0.0 : valor.AsDouble(); }
double Numero(const data::Field& campo) { return campo.IsNull() ? 0.0 : campo.AsFloat(); }

bool ConfigIgual(const char* coluna, double valor) { return Numero(ValorConfig(coluna)) == valor; }

}  // namespace

void TF_Titulo_Pagar_Detalhe::RegraEmpresa() {
  const bool replica = ConfigIgual("UTILIZA_REPLICACAO_DADOS", 1);
  DBEdit20->Enabled = !replica;
  b_Empresa->Enabled = !replica;
  DBEdit20->ReadOnly = replica;
}

void TF_Titulo_Pagar_Detalhe::FormShow(TObject* Sender) {
  TF_Titulo_Pagar* lista = Lista();
  if (lista != nullptr) MainTable = &lista->Q_TituloPagar;
  data::Query& t = *MainTable;
  const bool semNotaEntrada = F_Nota_Entrada_Detalhe_Novo == nullptr;

  // 1-4: remarks page, advance layout, designed history text, movement caption.
  PageControl2->SetActivePage(TabObservacao);
  // An advance shows its totals and the payments set against it below its invoices; otherwise
  // the invoices fill the page.
  const bool adiantamento = t.FieldByName("ORIGEM").AsString() == "A";
  if (adiantamento) AbreTotal();
  Panel_Total->Visible = adiantamento;
  GroupBox_TipoBaixa->Visible = adiantamento;
  DBGrid_NotaEntrada->Align = adiantamento ? alTop : alClient;
  if (adiantamento) DBGrid_NotaEntrada->Height = 132;
  TabSheet6->Caption = adiantamento ? "Compensação" : "Nota Entrada";
  sql_baixa = Q_Baixa.SQL.Text();
  if (ValorConfig("CALCULO_FATURAMENTO").AsString() == "METODO_C") Label_Emissao->Caption = "Movimento";

  // 5: the first field, then the base show.
  if (RG_Origem->Enabled)
    FirstTabField = RG_Origem;
  else if (DBEdit13->Enabled)
    FirstTabField = DBEdit13;
  else if (DBEdit20->Enabled)
    FirstTabField = DBEdit20;
  else
    FirstTabField = DBEdit15;
  RG_Origem->DataChange();
  TF_DetailGrid2::FormShow(Sender);

  // 6-9: configuration, formats, currency panels and the day's quote.
  plano_contas_unificado = static_cast<int>(Numero(ValorConfig("PLANO_CONTAS_UNIFICADO")));
  PageControl1->SetActivePage(TabDocumento);
  const std::string formato = t.FieldByName("VALOR").DisplayFormat;
  for (const char* campo :
       {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO", "VALOR_PAGO", "VALOR_LIQUIDO", "DESCONTO", "DESCONTO_DIARIO"})
    t.FieldByName(campo).DisplayFormat = formato;
  const Variant indice = t.FieldByName("CODIGO_INDICE").Value();
  ExibePaineisMoeda(!indice.IsNullOrEmpty() && Numero(indice) != Numero(ValorConfig("MOEDA_NACIONAL")));
  ExibeCotacaoDia();

  // 10: the data sets.
  const Variant chave = t.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value();
  Q_Baixa.Close();
  Q_Baixa.SQL.SetText(sql_baixa);
  Q_Baixa.ParamByName("sequencial").SetValue(chave);
  Q_Baixa.ParamByName("HOJE").SetValue(Variant::FromDate(std::floor(DataServidor())));
  Q_Baixa.Open();
  B_ImprimeHistorico->Enabled = !Q_Baixa.IsEmpty();
  MostraResumoPagamentos();
  ReabreCotacao();
  ReabreCustos();
  Q_Total_Modalidade.Close();
  Q_Total_Modalidade.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(chave);
  Q_Total_Modalidade.Open();
  Q_Titulo_Modalidade.Close();
  Q_Titulo_Modalidade.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(chave);
  Q_Titulo_Modalidade.Open();
  Q_HistoricoCancelamentoPagFor.Close();
  Q_HistoricoCancelamentoPagFor.ParamByName("sequencial_titulo").SetValue(chave);
  Q_HistoricoCancelamentoPagFor.Open();
  TabHistoricoCancelamentoPagFor->TabVisible = !Q_HistoricoCancelamentoPagFor.IsEmpty();
  AbreHistoricoOcorrencia();
  AbreAnexos();
  ReabreNotaEntrada();
  AbreTitulosAdiantamento();

  // 11-12: default origin, cheque already requested.
  // A stored payable without an origin shows as manual; that default alone is no change of the
  // clerk's, so closing after only viewing it does not ask to save it.
  origemPadrao_ = false;
  if (Editando() && t.FieldByName("ORIGEM").AsString().empty()) {
    t.FieldByName("ORIGEM").SetValue(Variant("M"));
    origemPadrao_ = t.State() == data::dsEdit;
  }
  RG_Origem->DataChange();
  RG_OrigemChange(RG_Origem);
  if (Numero(BuscaValor("korva_fin.titulo_pagar", "pedido_cheque", "sequencial_titulo_pagar", "", chave)) == 1)
    MessageDlg("ATENÇÃO: Já foi efetuado um pedido de cheque para este título !", mtInformation, {mbOK});

  // 13: editing state by situation.
  TControl* const principais[] = {DBEdit15, B_Especie, DBEdit1,  DBDateEdit2, DBDateEdit3, DBEdit4,
                                  b_indice, DBEdit7,   DBEdit2,  b_Fornecedor};
  const std::string origem = t.FieldByName("ORIGEM").AsString();
  const std::string situacao = t.FieldByName("SITUACAO_APROVACAO").AsString();
  if (t.State() == data::dsInsert) {
    if (semNotaEntrada) RG_Origem->Enabled = true;
    for (TControl* c : principais) c->Enabled = true;
    DBEdit20->Enabled = true;
    b_Empresa->Enabled = true;
    TabSheet6->TabVisible = origem == "M" || origem == "T" || origem == "A";
  } else if (ConfigIgual("APROVACAO_PAGAMENTO", 1)) {
    if (situacao != "A" && situacao != "V") {
      if (semNotaEntrada) RG_Origem->Enabled = true;
      for (TControl* c : principais) c->Enabled = true;
      Habilita(AdrockDBCalcEdit4, true);
      Habilita(DBComboBox1, true);
      Habilita(DBDateEdit4, true);
      TabSheet6->TabVisible = origem == "M" || origem == "T" || origem == "A";
      RegraEmpresa();
    } else if (origem != "P") {
      DBEdit13->Enabled = false;
      B_Local->Enabled = false;
      if (semNotaEntrada) RG_Origem->Enabled = false;
      for (TControl* c : principais) c->Enabled = c == DBEdit1;
      DBDateEdit1->Enabled = false;
      AdrockDBCalcEdit4->Enabled = false;
      DBComboBox1->Enabled = false;
      DBComboBox1->Color = clMenu;
      DBDateEdit4->Enabled = false;
      TabSheet6->TabVisible = true;
      edmObservacao->ReadOnly = false;
      edmObservacaoPagEletronico->ReadOnly = false;
      RegraEmpresa();
    } else {
      if (semNotaEntrada) RG_Origem->Enabled = true;
      for (TControl* c : Controles{DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7})
        c->Enabled = true;
      TabSheet6->TabVisible = false;
      RegraEmpresa();
    }
    if (situacao == "A" || situacao == "V") {
      data::Query funcionario;
      funcionario.SQL.SetText(
          "SELECT /*PRG #4044*/ alterar_distribuicao FROM korva_rh.funcionario WHERE username = USER");
      funcionario.Open();
      const bool existe = !funcionario.IsEmpty();
      const Variant direito = existe ? funcionario.Fields(0).Value() : Variant::Null();
      if (existe) {
        altera_distribuicao = Numero(direito) != 0;
        for (TControl* c : Controles{b_adiciona, b_modifica, b_exclui}) c->Enabled = altera_distribuicao;
      }
    }
  }

  // 14-16: imported payables, instalments, a payable added by the inbound invoice.
  if (!t.FieldByName("DATA_INTEGRACAO").IsNull() && Numero(t.FieldByName("NUMERO_RECNO_DATAFLEX")) != 0 &&
      semNotaEntrada)
    RG_Origem->Enabled = true;
  gerou_parcela = 0;
  if (!semNotaEntrada && F_Nota_Entrada_Detalhe_Novo->flag() == "Adiciona") {
    if (F_Nota_Entrada_Detalhe_Novo->InsereDataVencimentoTitulo().empty()) {
      t.FieldByName("DATA_VENCIMENTO_ORIGINAL").Clear();
      t.FieldByName("DATA_VENCIMENTO").Clear();
    }
    DBEdit13Exit(DBEdit13);
    DBEdit20Exit(DBEdit20);
    if (DBDateEdit2->CanFocus()) DBDateEdit2->SetFocus();
  }

  // 17: the editing mode.
  AtivaDesativaControle();

  // 18: payables of the METODO_C billing.
  if (ValorConfig("CALCULO_FATURAMENTO").AsString() == "METODO_C") {
    data::Query guardado;
    guardado.SQL.SetText(
        "SELECT /*PRG #4044*/ numero_recno_dataflex, data_integracao, situacao_aprovacao, "
        "TRUNC(data_vencimento_original) - TRUNC(SYSDATE) DIAS FROM korva_fin.titulo_pagar "
        "WHERE sequencial_titulo_pagar = :CHAVE");
    guardado.ParamByName("CHAVE").SetValue(chave);
    guardado.Open();
    const bool importado = !guardado.IsEmpty() && !guardado.FieldByName("NUMERO_RECNO_DATAFLEX").IsNull();
    if (importado) {
      for (TControl* c : Controles{DBEdit13, B_Local,
                          DBEdit2, b_Fornecedor})
        c->Enabled = true;
    }
    if (Editando() && !importado && t.State() == data::dsEdit) {
      const bool prazo = !guardado.IsEmpty() && Numero(guardado.FieldByName("DIAS")) > 1;
      const bool livre = prazo || (lista != nullptr && lista->titulo == 1) ||
                         (!guardado.IsEmpty() && guardado.FieldByName("SITUACAO_APROVACAO").AsString() == "N");
      DBEdit13->Enabled = livre;
      B_Local->Enabled = livre;
    }
  }

  // 19: goods-return mode.
  if (lista != nullptr && lista->utiliza_devolucao == 1) {
    t.FieldByName("CODIGO_EMPRESA").SetValue(Variant(lista->v_EmpresaDevolucao));
    t.FieldByName("CODIGO_FORNECEDOR").SetValue(Variant(lista->v_ClienteDevolucao));
    t.FieldByName("RAZAO_SOCIAL_FORNECEDOR")
        .SetValue(BuscaValor("korva_mat.fornecedor", "razao_social", "codigo_fornecedor", "",
                             Variant(lista->v_ClienteDevolucao)));
    t.FieldByName("VALOR").SetValue(Variant(lista->v_ValorDevolucao));
    t.FieldByName("DATA_EMISSAO").SetValue(Variant::FromDate(DataServidor()));
    B_Novo->Enabled = false;
    Novo1->Enabled = false;
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  }

  // 20-22: currency with history, company of a new payable, billing location by user.
  if (DBEdit4->Enabled) {
    DBEdit4->Enabled = Q_Baixa.IsEmpty();
    b_indice->Enabled = Q_Baixa.IsEmpty();
  }
  if (t.State() == data::dsInsert) {
    DBEdit20->Enabled = true;
    b_Empresa->Enabled = true;
    DBEdit20->ReadOnly = false;
  }
  LocalCobrancaUsuario();

  // 23: unified chart of accounts.
  pnlTabelaRateio->Visible = plano_contas_unificado == 1;
  DBGrid2->Columns(2).Title.Caption = plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho";

  // 24-28: origin items, payroll and advance payables.
  if (origem == "O")
    RG_Origem->Enabled = false;
  else
    RG_Origem->SetItemEnabled(IndiceOrigem("O"), false);
  if (Editando()) RG_Origem->SetItemEnabled(IndiceOrigem("L"), false);
  if (origem == "L") {
    HabilitaControles(*Panel_Cabecalho, false);
    HabilitaControles(*TabDocumento, false);
    for (TControl* c : Controles{DBEdit1, DBEdit2,
                        DBEdit13, DBEdit15,
                        DBEdit20, DBEdit7,
                        DBDateEdit2, DBDateEdit3,
                        DBDateEdit4, AdrockDBCalcEdit4,
                        DBEdit4})
      c->Enabled = false;
    edmObservacaoPagEletronico->Enabled = true;
    edmObservacaoPagEletronico->ReadOnly = false;
  }
  AjustaFechamentoCambio();
  RG_Origem->SetItemEnabled(IndiceOrigem("A"), AdiantamentoFornecedorDetalhe);
  if (origem == "A") {
    RG_Origem->Enabled = false;
    DBEdit2->Enabled = false;
    b_Fornecedor->Enabled = false;
    b_parcela->Enabled = false;
  }
  desabilita_origem_avulso();

  // 29: an existing payable opened from the visible list keeps its header.
  if (t.State() == data::dsEdit && lista != nullptr && lista->Visible) {
    for (TControl* c : Controles{DBEdit20, b_Empresa,
                        DBEdit15, B_Especie,
                        DBEdit1, DBEdit2,
                        b_Fornecedor, DBDateEdit2,
                        DBDateEdit3, DBEdit4,
                        b_indice, DBEdit7,
                        DBEdit11, RG_Origem,
                        AdrockDBCalcEdit4, DBDateEdit4})
      c->Enabled = false;
  }

  // 30: a payable of a closed inbound invoice.
  if (v_nota_entrada_fechado || !t.FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA").IsNull()) TravaNotaEntradaFechada();

  // 31-34: "Previsões", conversions and advances, contract and inbound-invoice payables.
  habilita_origem_previsao();
  AbreConversao();
  if (origem == "T") {
    B_Novo->Visible = false;
    B_Novo->Enabled = false;
    Novo1->Visible = false;
    Novo1->Enabled = false;
    Novo1->ShortCut = scNone;
  }
  if (origem == "M") {
    for (TControl* c : Controles{DBEdit20, b_Empresa,
                        DBEdit2, b_Fornecedor})
      c->Enabled = false;
  }

  // 35-36: colours and the emission date.
  for (TControl* c : Controles{DBEdit20, DBEdit15,
                      DBEdit1, DBDateEdit2,
                      DBDateEdit3, DBEdit7,
                      DBEdit2, DBEdit4})
    c->Color = c->Enabled ? clWindow : clBtnFace;
  const bool emissao = lista != nullptr && lista->habilitarDataEmissao(t);
  DBDateEdit1->Enabled = emissao;
  DBDateEdit1->Color = emissao ? clWindow : clBtnFace;

  // 37: the cancelled settlements.
  AbreHistoricoCancelamento();
}

void TF_Titulo_Pagar_Detalhe::TravaNotaEntradaFechada() {
  HabilitaControles(*Panel_Cabecalho, false);
  HabilitaControles(*PageControl1, false);
  b_modifica->Enabled = true;
  Modifica2->Enabled = true;
  b_ModificaModalidade->Enabled = true;
  for (TControl* c : Controles{b_adiciona, b_exclui, b_parcela}) c->Enabled = false;
  Adiciona2->Enabled = false;
  Exclui2->Enabled = false;
  b_ExcluiModalidade->Enabled = false;
  if (v_nota_entrada_fechado) {
    AdrockDBCalcEdit4->Enabled = false;
    DBComboBox1->Enabled = false;
    return;
  }
  edmObservacao->Enabled = true;
  edmObservacaoPagEletronico->Enabled = true;
  b_ExcluiModalidade->Enabled = true;
  TabOcorrencias->Enabled = true;
}

void TF_Titulo_Pagar_Detalhe::AtivaDesativaControle() {
  const bool semNotaEntrada = F_Nota_Entrada_Detalhe_Novo == nullptr;
  TControl* const campos[] = {DBEdit4,  b_indice,        dbMultaPerc, dbMoraPerc, DBEdit12, DBEdit8, DBEdit9,
                              DBEdit16, DBEdit10,        b_Banco,     DBEdit11,   DBEdit14, dbEdtTaxaBoleto};
  RegraEmpresa();
  if (AtivaOuDesativa) {
    DBEdit13->Enabled = true;
    B_Local->Enabled = true;
    if (semNotaEntrada) {
      RG_Origem->ReadOnly = false;
      B_Novo->Visible = true;
      Novo1->Enabled = true;
    }
    b_parcela->Enabled = b_parcela->Enabled || MainTable->State() == data::dsInsert;
    for (TControl* c : Controles{b_adiciona, b_modifica, b_exclui}) c->Enabled = true;
    for (TMenuItem* m : {Adiciona2, Modifica2, Exclui2}) m->Enabled = true;
    for (TControl* c : campos) c->Enabled = true;
    DBEdit1->Enabled = true;
    b_Matricula->Enabled = true;
    edmObservacao->ReadOnly = false;
    edmObservacaoPagEletronico->ReadOnly = false;
    return;
  }
  DBEdit13->Enabled = false;
  B_Local->Enabled = false;
  if (semNotaEntrada) RG_Origem->ReadOnly = true;
  b_parcela->Enabled = true;
  for (TControl* c : Controles{b_adiciona, b_modifica, b_exclui}) c->Enabled = altera_distribuicao;
  B_Novo->Enabled = false;
  for (TMenuItem* m : {Adiciona2, Modifica2, Exclui2}) m->Enabled = false;
  for (TControl* c : campos) c->Enabled = false;

  const TF_Titulo_Pagar* lista = Lista();
  bool altera = true;
  if (lista != nullptr) {
    data::Query& bloqueio = const_cast<data::Query&>(lista->Q_BloqueiaAlteracaoTitulo);
    if (bloqueio.Active() && !bloqueio.IsEmpty()) altera = bloqueio.FieldByName("ALTERA_TITULO_PAGAR").AsInteger() != 0;
  }
  TControl* const liberados[] = {DBEdit15, B_Especie, DBEdit2, b_Fornecedor, DBDateEdit2, DBDateEdit3, DBEdit7,
                                 AdrockDBCalcEdit4, DBDateEdit4, DBEdit1, b_Matricula};
  for (TControl* c : liberados) c->Enabled = altera;
  DBComboBox1->Enabled = altera;
  DBComboBox1->Color = altera ? clWindow : clMenu;
  edmObservacao->ReadOnly = !altera;
  edmObservacaoPagEletronico->ReadOnly = true;
  if (!altera) DBDateEdit1->Enabled = false;
}

void TF_Titulo_Pagar_Detalhe::FormClose(TObject* /*Sender*/, TCloseAction& Action) {
  data::Query& t = *MainTable;
  const bool alterado = t.Active() && t.CachedUpdates() &&
                        (t.UpdatesPending() || RegistroAlterado(&t, origemPadrao_ ? "ORIGEM" : ""));
  if (ModoDevolucao()) {
    if (alterado &&
        MessageDlg("Dados alterados. Deseja gravar o registro?", mtConfirmation, {mbYes, mbNo}) == mrYes) {
      if (Editando()) t.Post();
      t.ApplyUpdates();
    }
  } else if (!NO_Update && alterado) {
    const int resposta = MessageDlg("Dados alterados. Deseja gravar o registro?", mtConfirmation, mbYesNoCancel);
    if (resposta == mrCancel) {
      Action = caNone;
      Abort();
    }
    if (resposta == mrYes) {
      const TCloseAction acao = Action;
      const TModalResult resultado = ModalResult;
      Action = caNone;
      ModalResult = mrNone;
      Grava();
      Action = acao;
      ModalResult = resultado;
    } else {
      Cancela();
      nao_gravou = true;
    }
  }

  if (AtivaOuDesativa) {
    if (F_Nota_Entrada_Detalhe_Novo == nullptr) {
      try {
        Verifica_Rateio();
      } catch (...) {
        Action = caNone;
        throw;
      }
    }
    if (gerou_parcela == 1 && Lista() != nullptr) Lista()->ReiniciaPesquisa();
    VerificaPrazoMinimo(Action);
  }

  // Every control back in its designed state for the next opening.
  HabilitaControles(*Panel_Cabecalho, true);
  HabilitaControles(*PageControl1, true);
  for (TControl* c : Controles{RG_Origem, AdrockDBCalcEdit4,
                      DBComboBox1, DBDateEdit4,
                      DBEdit13, DBEdit20}) {
    c->Enabled = true;
    c->ReadOnly = false;
  }
  DBDateEdit1->Enabled = false;
  DBEdit_CgcFavorecido->ReadOnly = true;
  B_Novo->Visible = true;
  Novo1->Visible = true;
  Novo1->Enabled = true;
  Novo1->ShortCut = TextToShortCut("Ins");
  if (Editando()) t.Cancel();
}

void TF_Titulo_Pagar_Detalhe::VerificaPrazoMinimo(TCloseAction& Action) {
  data::Query& t = *MainTable;
  if (!t.Active() || !(t.UpdatesPending() || RegistroAlterado(&t))) return;
  data::Query prazo;
  prazo.SQL.SetText(
      "SELECT /*PRG #4044*/ NVL(dias_minimo_vencimento, 0) FROM korva_fin.parametros WHERE codigo_empresa = :LOCAL");
  prazo.ParamByName("LOCAL").SetValue(t.FieldByName("CODIGO_EMPRESA_LOCAL").Value());
  prazo.Open();
  double minimo = 0;
  double dias = 0;
  const data::Field& emissao = t.FieldByName("DATA_EMISSAO");
  const data::Field& vencimento = t.FieldByName("DATA_VENCIMENTO");
  if (!prazo.IsEmpty()) {
    minimo = Numero(prazo.Fields(0));
    if (!emissao.IsNull() && !vencimento.IsNull())
      dias = std::floor(vencimento.AsDateTime()) - std::floor(emissao.AsDateTime());
  }
  const Variant porEmpenho = ValorSQL(
      "SELECT /*PRG #4044*/ NVL(MIN(pe.dias_minimo_vencimento), -1) FROM korva_fin.parametros_empenho pe "
      "JOIN korva_fin.parametros p ON p.id_parametro = pe.id_parametro "
      "JOIN korva_fin.custo_titulo_pagar c ON c.codigo_empenho = pe.codigo_empenho "
      "WHERE p.codigo_empresa = :EMPRESA AND c.sequencial_titulo_pagar = :CHAVE",
      {{"EMPRESA", t.FieldByName("CODIGO_EMPRESA").Value()}, {"CHAVE", t.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value()}});
  if (Numero(porEmpenho) >= 0) minimo = Numero(porEmpenho);
  const bool destinoConversao =
      Numero(ValorSQL("SELECT /*PRG #4044*/ COUNT(*) FROM korva_fin.item_conversao_pagar "
                      "WHERE sequencial_titulo_destino = :CHAVE",
                      {{"CHAVE", t.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value()}})) > 0;
  const bool edicaoModificada = t.State() == data::dsEdit && RegistroAlterado(&t);
  if (minimo > 0 && dias < minimo && !destinoConversao && !edicaoModificada) {
    MessageDlg("O prazo de vencimento deve ser maior que " + FormatFloat("0", minimo) + " dias!", mtInformation, {mbOK});
    PageControl1->SetActivePage(TabDocumento);
    if (DBDateEdit2->CanFocus()) DBDateEdit2->SetFocus();
    Action = caNone;
    Abort();
  }
}

}  // namespace korva::finance
