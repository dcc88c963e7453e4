// The inbound-invoice detail: the entry category of the header (its search and its exit, which
// decides the tabs, groups, numbering, series and party of the invoice) and the nature of
// operation of the tax lines.
#include <memory>
#include <vector>

#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"
#include "purchasing/inbound/nota_entrada_categoria_queries.h"

namespace korva::purchasing {

namespace {

// Compared with the CODIGO_PAIS_EMPRESA setting in Edit1Exit. For a company of this country the
// checks of CFOP against state are skipped.
constexpr int kPaisIva = 5860;
// The two heights of Panel1. DBEdit28Exit picks the taller one whenever the expense-contract group
// is visible, so that the group fits.
constexpr int kAlturaComContrato = 320;
constexpr int kAlturaPadrao = 220;

bool EmEdicao(const data::DataSet& nota) { return nota.State() == data::dsEdit || nota.State() == data::dsInsert; }

// The background follows the enabled state: window colour when open to typing, menu colour when
// locked.
void Cor(std::initializer_list<TControl*> controles, bool enabled) {
  for (TControl* controle : controles) {
    controle->Enabled = enabled;
    controle->Color = enabled ? clWindow : clMenu;
  }
}

// The data edits of the form bound to one field of the invoice.
std::vector<TControl*> EditsDe(TComponent& form, const std::string& campo) {
  // Several edits may show the same field on different tabs, so all the matches are returned and
  // get locked or opened together. Field names are compared without regard to case.
  std::vector<TControl*> edits;
  for (int i = 0; i < form.ComponentCount(); ++i)
    if (auto* edit = dynamic_cast<TDBEdit*>(form.Components(i)); edit != nullptr && SameText(edit->DataField(), campo))
      edits.push_back(edit);
  return edits;
}

void Cor(const std::vector<TControl*>& controles, bool enabled) {
  for (TControl* controle : controles) {
    controle->Enabled = enabled;
    controle->Color = enabled ? clWindow : clMenu;
  }
}

// The model's default series, written with the model's number format when it has one.
std::string SerieFormatada(const std::string& seriePadrao, const std::string& formato) {
  // The default is text and has to become a number before the mask applies: "1" with the format
  // "000" gives "001". A default that is not numeric makes StrToFloat raise. Both callers skip an
  // empty format and keep the default as it is written.
  return TrimLeft(FormatFloat(formato, StrToFloat(seriePadrao)));
}

}  // namespace

// Creates the category-dependent controls hidden; DBEdit28Exit shows the ones the chosen category
// calls for. It must run before construirBoletins, which places its grid and buttons inside
// gbBoletim, and before the first category exit, which uses every one of these groups.
void TF_Nota_Entrada_Detalhe_Novo::construirCategoria() {
  data::DataSource* nota = &lista_.DS_Nota_Entrada;
  lblUFDestino = Add<TLabel>("lblUFDestino", Panel1);
  lblUFDestino->Caption = "UF Destino";
  lblUFDestino->Visible = false;
  cbUFDestino = Add<TDBLookupComboBox>("cbUFDestino", Panel1);
  cbUFDestino->SetDataSource(nota);
  cbUFDestino->SetDataField("UF_DESTINO");
  cbUFDestino->ListSource = &DS_UF;
  cbUFDestino->KeyField = "UF";
  cbUFDestino->ListField = "UF";
  cbUFDestino->Visible = false;
  gbBoletim = Add<TGroupBox>("gbBoletim", Panel1);
  gbBoletim->Caption = "Boletim Ocorrência";
  gbBoletim->Visible = false;
  gbOrdemAbastecimento = Add<TGroupBox>("gbOrdemAbastecimento", TabSheetItens);
  gbOrdemAbastecimento->Caption = "Ordem Abastecimento";
  gbOrdemAbastecimento->Visible = false;
  pnlTabelaRateio = Add<TPanel>("pnlTabelaRateio", GrCusto);
  pnlTabelaRateio->Visible = false;
  gbRecepcaoConferencia = Add<TGroupBox>("gbRecepcaoConferencia", TabSheetConferencia);
  gbRecepcaoConferencia->Caption = "Recepção";
  gbRecepcaoConferencia->Visible = false;
  Q_UF.Name = "Q_UF";
  Q_UF.SQL.SetText(kSqlUF);
  DS_UF.SetDataSet(&Q_UF);
  Q_EspecieSerie.Name = "Q_EspecieSerie";
  Q_EspecieSerie.SQL.SetText(kSqlEspecieSerie);

  b_categoria->OnClick = [this](TObject* sender) { b_categoriaClick(sender); };
  DBEdit28->OnExit = [this](TObject* sender) { DBEdit28Exit(sender); };
  Edit1->OnExit = [this](TObject* sender) { Edit1Exit(sender); };
}

// Choosing in the search writes the category and then runs the same exit handler as typing it, so
// both ways configure the form alike.
void TF_Nota_Entrada_Detalhe_Novo::b_categoriaClick(TObject* /*Sender*/) {
  data::DataSet& nota = *MainTable;
  if (!EmEdicao(nota)) nota.Edit();
  nota.FieldByName("CODIGO_FUNCIONARIO").Clear();
  nota.FieldByName("NOME").Clear();
  // The focus must be on the category edit before the search opens; if the edit cannot take it,
  // for example because it is disabled, the search is not offered.
  if (!DBEdit28->CanFocus()) return;
  DBEdit28->SetFocus();
  F_PesquisaGlobal->Query.Close();
  F_PesquisaGlobal->Query.SQL.SetText(kSqlPesquisaCategoria);
  // The second column of the search is the value returned and stored as the category key, so its
  // position in the query text matters.
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = false;
  const Variant escolhida = F_PesquisaGlobal->Open();
  if (escolhida.IsNullOrEmpty()) return;
  nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetValue(escolhida);
  // Passing DBEdit28 as the sender is what makes the exit handler move the focus on to the next
  // field.
  DBEdit28Exit(DBEdit28);
}

// The access key is typed only for an electronic document that someone else issued: IMPRIME_NOTA
// must be 0 and the model marked electronic. It reads the invoice's fields, so DBEdit28Exit calls
// it after writing IMPRIME_NOTA and the model.
void TF_Nota_Entrada_Detalhe_Novo::ExibeChaveAcesso() {
  data::DataSet& nota = *MainTable;
  const Variant eletronico = BuscaValor("korva_fis.modelo_documento_efd", "eletronico", "id_modelo_documento_efd", "",
                                        nota.FieldByName("ID_MODELO_DOCUMENTO_EFD").Value());
  const bool aberta = nota.FieldByName("IMPRIME_NOTA").AsInteger() == 0 && !eletronico.IsNullOrEmpty() &&
                      eletronico.AsInteger() == 1;
  Cor({DBEditChaveAcesso}, aberta);
}

// Shows the energy tab for models 06, 28, 29 and 66 and proposes the company's connection type and
// voltage group. For other models the tab goes and both fields are brought back to zero.
void TF_Nota_Entrada_Detalhe_Novo::ConfiguraNotaEnergia() {
  data::DataSet& nota = *MainTable;
  const std::string modelo = nota.FieldByName("CODIGO_MODELO_DOCUMENTO").AsString();
  if (modelo != "06" && modelo != "28" && modelo != "29" && modelo != "66") {
    if (EmEdicao(nota)) {
      // An empty value already means none: only a set one is zeroed, so opening an invoice
      // changes nothing.
      for (const char* campo : {"CODIGO_TIPO_LIGACAO", "CODIGO_GRUPO_TENSAO"})
        if (!nota.FieldByName(campo).IsNull() && nota.FieldByName(campo).AsFloat() != 0) nota.FieldByName(campo).SetAsInteger(0);
    }
    tbsEnergia->TabVisible = false;
    return;
  }
  tbsEnergia->TabVisible = true;
  const auto parametro = ConsultaSQL(kSqlParametroEnergia, {{"CODIGO_EMPRESA", nota.FieldByName("CODIGO_EMPRESA").Value()}});
  // Without parameters, or on an invoice that is only being viewed, the tab is shown but no field
  // is written.
  if (parametro->IsEmpty() || !EmEdicao(nota)) return;
  for (const char* campo : {"CODIGO_TIPO_LIGACAO", "CODIGO_GRUPO_TENSAO"}) {
    const data::Field& padrao = parametro->FieldByName(campo);
    data::Field& atual = nota.FieldByName(campo);
    // Only an empty or zero field takes the default, and only a default above zero is used. With a
    // default of 3, a field at 0 becomes 3, while one already at 2 keeps its 2.
    if ((atual.IsNull() || atual.AsFloat() == 0) && !padrao.IsNull() && padrao.AsFloat() > 0) atual.SetValue(padrao.Value());
  }
}

// True from the configured start date on, by the invoice's entry date. The times are cut off, so
// an entry at 14:30 on the start day itself already counts. Without a start date or an entry date
// the answer is false and the financial rule stays hidden.
bool TF_Nota_Entrada_Detalhe_Novo::verificaNovaDevolucaoFinanceira() {
  const Variant inicio = ValorConfig("INICIO_NOVA_DEV_FINANCEIRA");
  if (inicio.IsNullOrEmpty()) return false;
  const data::Field& entrada = MainTable->FieldByName("DATA_ENTRADA");
  return !entrada.IsNull() && DateOf(entrada.AsDateTime()) >= DateOf(inicio.AsDateTime());
}

// Decides which order group the header shows. The flags are tried in a fixed order, bulletin,
// supply order, expense contract, then the plain group, and the first one set wins. DBEdit28Exit
// reads the resulting members and visibility afterwards for the panels, the height and the
// bulletin buttons, so this has to run before those steps.
void TF_Nota_Entrada_Detalhe_Novo::AplicaGruposOrdem(data::DataSet& categoria) {
  const auto flag = [&categoria](const char* coluna) { return categoria.FieldByName(coluna).AsInteger() == 1; };
  const auto mostra = [](std::initializer_list<TControl*> controles, bool visivel) {
    for (TControl* controle : controles) controle->Visible = visivel;
  };
  if (flag("SOLICITAR_BOLETIM_OCORRENCIA")) {
    mostra({gbBoletim}, true);
    // This visibility also acts as a switch: AplicaRegraFinanceiraCartao returns at once while the
    // group is hidden, so before the start date no rule is forced on card orders.
    GRB_RegraFinanceira->Visible = verificaNovaDevolucaoFinanceira();
    mostra({GroupBox1, gbOrdemAbastecimento}, false);
    solicita_boletim_ocorrencia = 1;
    exige_ordem_abastecimento = 0;
  } else if (flag("EXIGE_ORDEM_ABASTECIMENTO")) {
    mostra({gbOrdemAbastecimento}, true);
    mostra({gbBoletim, GRB_RegraFinanceira, GroupBox1}, false);
    solicita_boletim_ocorrencia = 0;
    exige_ordem_abastecimento = 1;
  } else if (flag("CONTRATO_DESPESA")) {
    mostra({grbContratoDespesas}, true);
    mostra({GroupBox1, gbBoletim, GRB_RegraFinanceira, gbOrdemAbastecimento, gbCartaFrete, gbOrdemAnimais}, false);
    solicita_boletim_ocorrencia = 0;
    exige_ordem_abastecimento = 0;
    contrato_despesa = 1;
  } else {
    mostra({GroupBox1}, true);
    mostra({grbContratoDespesas, gbBoletim, GRB_RegraFinanceira, gbOrdemAbastecimento}, false);
    solicita_boletim_ocorrencia = 0;
    exige_ordem_abastecimento = 0;
    contrato_despesa = 0;
  }
  // Tested apart from the chain above and after it, so an animal purchase order overrides a
  // bulletin category: solicita_boletim_ocorrencia goes back to 0 and the bulletin buttons end up
  // disabled.
  if (flag("EXIGE_ORDEM_COMPRA_ANIMAIS")) {
    mostra({gbBoletim, GRB_RegraFinanceira, GroupBox1}, false);
    solicita_boletim_ocorrencia = 0;
    gbOrdemAnimais->Visible = true;
  } else {
    gbOrdemAnimais->Visible = false;
  }
}

// Reads the document model from the invoice, not from the category, so on insertion it must run
// after DBEdit28Exit has copied the category's model into the header.
void TF_Nota_Entrada_Detalhe_Novo::AplicaTransporte(data::DataSet& categoria, bool frete) {
  const auto flag = [&categoria](const char* coluna) { return categoria.FieldByName(coluna).AsInteger() == 1; };
  const std::string modelo = MainTable->FieldByName("CODIGO_MODELO_DOCUMENTO").AsString();
  const bool transporte = modelo == "57" || modelo == "63" || modelo == "67";
  // The tab is shown if any one reason holds: one of the three category flags, or a transport
  // document model (57, 63 or 67).
  if (!flag("REGISTRO_88_GRF") && !flag("IMPORTACAO") && !flag("NFE_ESTORNO") && !transporte) {
    tbsTransporte->TabVisible = false;
    MainTable->FieldByName("PLACA_VEICULO").EditMask.clear();
    PnlQuantVol->Visible = false;
  } else {
    tbsTransporte->TabVisible = true;
    // In the mask L demands a letter, 0 a digit and A a letter or digit, so both "ABC 1234" and
    // "ABC 1D23" are accepted.
    MainTable->FieldByName("PLACA_VEICULO").EditMask = "LLL 0A00";
    PnlQuantVol->Visible = flag("IMPORTACAO") || flag("NFE_ESTORNO");
  }
  // A freight invoice of a model that is not a transport document keeps only the freight modality.
  if (frete && !tbsTransporte->TabVisible) {
    // The modality list is reopened before the panel is shown, and the false passed here keeps the
    // remaining transport details hidden.
    pnlTransporte->Visible = true;
    ReabreModalidadeFrete();
    ExibeDetalheTransporte(false);
  } else if (tbsTransporte->TabVisible) {
    ReabreModalidadeFrete();
    ExibeDetalheTransporte(true);
  }
}

// Gives the invoice the default series of its document model. The species is taken only on
// insertion, so an existing invoice keeps its own. A model without a row in the query changes
// nothing.
void TF_Nota_Entrada_Detalhe_Novo::AplicaSerieModelo(bool inserindo) {
  data::DataSet& nota = *MainTable;
  ReabreCom(Q_EspecieSerie, {{"CODIGO", nota.FieldByName("CODIGO_MODELO_DOCUMENTO").Value()}});
  if (Q_EspecieSerie.IsEmpty()) return;
  const data::Field& serie = Q_EspecieSerie.FieldByName("SERIE_PADRAO");
  const data::Field& especie = Q_EspecieSerie.FieldByName("ESPECIE_PADRAO");
  const std::string formato = Q_EspecieSerie.FieldByName("FORMATO_SERIE").AsString();
  if (!serie.IsNull()) nota.FieldByName("SERIE").SetValue(serie.Value());
  if (inserindo && !especie.IsNull()) nota.FieldByName("ESPECIE").SetValue(especie.Value());
  if (!formato.empty() && !serie.IsNull())
    nota.FieldByName("SERIE").SetAsString(SerieFormatada(serie.AsString(), formato));
}

// Settles species, series and number in steps whose order counts, as a later step overwrites an
// earlier one. An invoice with an own NF-e leaves before the part for typed invoices. For model 55
// DBEdit28Exit still replaces the species by "NFe" after this, on insertion.
void TF_Nota_Entrada_Detalhe_Novo::AplicaNumeracao(data::DataSet& categoria, bool inserindo) {
  data::DataSet& nota = *MainTable;
  const bool devolucao = categoria.FieldByName("DEVOLUCAO").AsInteger() == 1;
  const bool propria = categoria.FieldByName("IMPRIME_NOTA_DEVOLUCAO").AsInteger() == 1;
  const bool produtor = categoria.FieldByName("NFE_PRODUTOR_RURAL").AsInteger() == 1;
  const bool fechada = nota.FieldByName("SITUACAO").AsString() == "F";
  // The rural producer's species and series take precedence over the model's, so this is called
  // after AplicaSerieModelo; in the other order they would be overwritten.
  const auto produtorRural = [&] {
    nota.FieldByName("ESPECIE").SetValue(Q_Parametros.FieldByName("ESPECIE_NFE_PRODUTOR_ENTRADA").Value());
    nota.FieldByName("SERIE").SetValue(Q_Parametros.FieldByName("SERIE_NFE_PRODUTOR_ENTRADA").Value());
  };
  // 17. A customer return the company numbers itself.
  if (devolucao && inserindo && propria) {
    ReabreCom(Q_Parametros, {{"CODIGO_EMPRESA", nota.FieldByName("CODIGO_EMPRESA").Value()}});
    // Without controlled numbering only the series and species are proposed and the number is left
    // to be filled in.
    if (Q_Parametros.FieldByName("CONTROLA_NUMERACAO_NOTA").AsInteger() != 1) {
      if (!fechada) {
        AplicaSerieModelo(true);
        if (produtor) produtorRural();
      }
    } else {
      // Species and series go first because the next number is looked up by company, species and
      // series as they stand in the invoice. A number already present is kept.
      nota.FieldByName("SERIE").SetValue(Q_Parametros.FieldByName("SERIE_MATERIA_PRIMA").Value());
      nota.FieldByName("ESPECIE").SetValue(Q_Parametros.FieldByName("ESPECIE_MATERIA_PRIMA").Value());
      if (nota.FieldByName("NOTA_ENTRADA").IsNull()) {
        nota.FieldByName("NOTA_ENTRADA").SetValue(ValorSQL(kSqlProximoNumeroProprio,
                                                           {{"CODIGO_EMPRESA", nota.FieldByName("CODIGO_EMPRESA").Value()},
                                                            {"ESPECIE", nota.FieldByName("ESPECIE").Value()},
                                                            {"SERIE", nota.FieldByName("SERIE").Value()}}));
        // A proposal: the save takes the number again under the write lock.
        numeroProprioProposto_ = nota.FieldByName("NOTA_ENTRADA").AsFloat();
      }
    }
  }
  // 18. The origin-invoice fields of a complement.
  const bool complemento = categoria.FieldByName("NOTA_COMPLEMENTO").AsInteger() == 1;
  dbNFOrigem->Visible = complemento;
  b_NF_Origem->Visible = complemento;
  DBEditSerieOrigem->Visible = complemento;
  if (!complemento) {
    // A category that is not a complement must not keep a reference to an origin invoice chosen
    // under a previous category.
    nota.FieldByName("NOTA_COMPLEMENTO").Clear();
    nota.FieldByName("SERIE_COMPLEMENTO").Clear();
  }
  const std::initializer_list<TControl*> numeracao = {DBEditEspecie, DBEditSerie, DBEditNotaEntrada, DBEditDocumento,
                                                      DBEditNumeroComplemento};
  // 19. An own NF-e.
  if (lista_.utiliza_nfe == 1 && propria) {
    ReabreCom(Q_Parametros, {{"CODIGO_EMPRESA", nota.FieldByName("CODIGO_EMPRESA").Value()}});
    if (inserindo) {
      // The type selects which number sequence is read: 'DS' for a return, 'NE' for other own
      // entries and 'NEP' for a rural producer, which takes precedence over both. For the producer
      // no series is set here, since DBEdit28Exit has already written it from the parameters.
      std::string tipo = devolucao ? "DS" : "NE";
      if (produtor) {
        tipo = "NEP";
      } else {
        nota.FieldByName("SERIE").SetValue(Q_Parametros.FieldByName(devolucao ? "SERIE_DEVOLUCAO_SAIDA" : "SERIE_MATERIA_PRIMA").Value());
        nota.FieldByName("ESPECIE").SetValue(
            Q_Parametros.FieldByName(devolucao ? "ESPECIE_DEVOLUCAO_SAIDA" : "ESPECIE_MATERIA_PRIMA").Value());
      }
      ReabreCom(Q_NumeroNFe, {{"CODIGO_EMPRESA", nota.FieldByName("CODIGO_EMPRESA").Value()}, {"TIPO", Variant(tipo)}});
      // Replaces any number proposed by the own-return step above, so with NF-e in use this
      // sequence has the last word. The proposed number is noted as well, in step with the field.
      nota.FieldByName("NOTA_ENTRADA").SetValue(Q_NumeroNFe.FieldByName("NUMERO").Value());
      numeroProprioProposto_ = nota.FieldByName("NOTA_ENTRADA").AsFloat();
      nota.FieldByName("ORIGEM").SetAsString("D");
    }
    // The company assigns these values itself, so they are locked for an existing invoice too and
    // not just on insertion.
    for (TControl* controle : numeracao) controle->Enabled = false;
    return;
  }
  // 20. A typed invoice.
  if (inserindo) nota.FieldByName("ORIGEM").SetAsString("M");
  // Unlocks what a previously chosen own NF-e category may have locked on the same form.
  for (TControl* controle : numeracao) controle->Enabled = true;
  // A closed invoice keeps its stored species and series.
  if (!fechada) {
    AplicaSerieModelo(inserindo);
    if (produtor) produtorRural();
  }
}

// Physical reception, material reception and bulletin categories all show the reception group; any
// one of the flags is enough. Columns and captions are set in both directions, because the same
// grid serves the next category chosen.
void TF_Nota_Entrada_Detalhe_Novo::AplicaRecepcaoConferencia(data::DataSet& categoria) {
  const bool material = categoria.FieldByName("POSSUI_RECEPCAO_MATERIAL").AsInteger() == 1;
  gbRecepcaoConferencia->Visible = categoria.FieldByName("POSSUI_RECEPCAO_FISICA").AsInteger() == 1 ||
                                   categoria.FieldByName("SOLICITAR_BOLETIM_OCORRENCIA").AsInteger() == 1 ||
                                   material;
  if (!gbRecepcaoConferencia->Visible) return;
  // A material reception counts no pieces: the quantity columns go and the weights are quantities.
  for (const char* campo : {"QTDE_NOTA", "QTDE_RECEPCAO", "QTDE_NF_COMPLEMENTO", "QTDE_NF_DEVOLUCAO", "DIFERENCA_QTDE"})
    view_RecepcaoFisica->ColumnByFieldName(campo)->Visible = !material;
  for (const char* campo : {"PESO_NOTA", "PESO_RECEPCAO", "PESO_NF_COMPLEMENTO", "PESO_NF_DEVOLUCAO", "DIFERENCA_PESO"})
    view_RecepcaoFisica->ColumnByFieldName(campo)->Caption = material ? "Quantidade" : "Kg";
}

// Applies the category to the whole form. It first reads the parameters and the category, then
// copies flags and defaults into members and fields, next adjusts tabs and groups, and finally the
// panels that depend on all of these. Later steps rely on earlier ones, so the sequence should be
// kept.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit28Exit(TObject* Sender) {
  data::DataSet& nota = *MainTable;
  const Variant codigo = nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value();
  // 1, 2.
  ReabreCom(Q_Parametros, {{"CODIGO_EMPRESA", nota.FieldByName("CODIGO_EMPRESA").Value()}});
  const auto categoria = ConsultaSQL(kSqlCategoriaDetalhe, {{"SEQUENCIAL_CATEGORIA_ENTRADA", codigo}});
  const bool existe = !categoria->IsEmpty();
  const auto flag = [&categoria](const char* coluna) { return categoria->FieldByName(coluna).AsInteger(); };
  if (existe) {
    // Set even when the invoice is only being viewed, before the return below. SpeedButton8Click
    // and SpeedButton9Click pass it as ATUALIZA: a category that prints its own return invoice
    // leaves the bulletins' NOTA_ENTRADA flag untouched.
    v_atualiza_boletim = flag("IMPRIME_NOTA_DEVOLUCAO") == 0;
    NFE_transferenciaICMS = flag("NOTA_TRANSFERENCIA_ICMS");
    NFeEstorno = flag("NFE_ESTORNO");
  }
  // 3.
  if (!EmEdicao(nota)) return;
  const bool inserindo = nota.State() == data::dsInsert;
  // 4.
  tsDocumentosRelacionados->TabVisible = false;
  // 5.
  if (inserindo || VarToStr(codigo) != VarToStr(nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").OldValue())) {
    // Asked only for a new or changed category, so an old invoice keeps its name even if its
    // category is no longer permitted. The keys are compared as text, which lets a null one be
    // compared as well.
    const auto permitida = ConsultaSQL(kSqlCategoriaPermitida, {{"SEQUENCIAL_CATEGORIA_ENTRADA", codigo}});
    if (permitida->IsEmpty()) {
      nota.FieldByName("NOME_CATEGORIA").SetAsString("");
      nota.FieldByName("NOTA_COMPLEMENTO").Clear();
    } else {
      nota.FieldByName("NOME_CATEGORIA").SetValue(permitida->FieldByName("DESCRICAO").Value());
      nota.FieldByName("NOTA_COMPLEMENTO").SetValue(permitida->FieldByName("NOTA_COMPLEMENTO").Value());
    }
  }
  // 6.
  vInformarQtdeAuxMovEstoque =
      existe && lista_.vCalculoFaturamento == "METODO_M" ? flag("INFORMAR_QTDE_AUX_MOV_ESTOQUE") : 0;
  // An unknown category skips this whole block: tabs, groups and most members keep what the
  // previous category gave them.
  if (existe) {
    vNFE_Produtor_Rural = flag("NFE_PRODUTOR_RURAL");
    utiliza_registroc100 = flag("EFD_REGISTROC100");
    vObrigatorioTituloPagar = flag("OBRIGATORIO_TITULO_PAGAR");
    vRealizaApontamentoRetornoNotaRemessa = flag("REALIZAR_APONTAMENTO_RET_REM");
    utilizaQuantidadeCaixa = flag("UTILIZA_QUANTIDADE_CAIXA");
    valida_comissao = flag("VALIDA_COMISSAO") == 1;
    valida_comissao_compra = flag("VALIDA_COMISSAO_COMPRA") == 1;
    valida_fechamento_frete_compra = flag("VALIDA_FECHAMENTO_FRETE_COMPRA") == 1;
    vNF_Frete = flag("FRETE");
    // The plain flag of the category, which DBEdit7Enter tests. It differs from
    // solicita_boletim_ocorrencia, which AplicaGruposOrdem works out with its precedences and
    // which drives the buttons.
    solicitarBoletimOcorrencia = flag("SOLICITAR_BOLETIM_OCORRENCIA");
    // Copied on insertion only, so later changes to the category's setup do not alter an invoice
    // already stored.
    if (inserindo) {
      nota.FieldByName("EH_FRETE").SetValue(categoria->FieldByName("FRETE").Value());
      nota.FieldByName("CREDITO_CIAP").SetValue(categoria->FieldByName("CREDITO_CIAP").Value());
      nota.FieldByName("EXIGE_OS_MNT_APLICACAO_DIRETA").SetValue(categoria->FieldByName("EXIGE_OS_MNT_APLICACAO_DIRETA").Value());
    }
    nota.FieldByName("IMPRIME_NOTA").SetValue(categoria->FieldByName("IMPRIME_NOTA_DEVOLUCAO").Value());
    if (inserindo) {
      nota.FieldByName("CODIGO_MODELO_DOCUMENTO").SetValue(categoria->FieldByName("CODIGO_MODELO").Value());
      nota.FieldByName("DESCRICAO_MODELO_DOCUMENTO").SetValue(categoria->FieldByName("DESCRICAO_MODELO").Value());
      nota.FieldByName("ID_MODELO_DOCUMENTO_EFD").SetValue(categoria->FieldByName("ID_MODELO_DOCUMENTO_EFD").Value());
      const std::string seriePadrao = categoria->FieldByName("SERIE_PADRAO").AsString();
      const std::string formato = categoria->FieldByName("FORMATO_SERIE").AsString();
      // The formatting needs both parts. With a default of "1" and the format "000" the series is
      // "001"; without a format it stays "1", and without a default it is empty.
      nota.FieldByName("SERIE").SetAsString(formato.empty() || seriePadrao.empty() ? seriePadrao
                                                                                   : SerieFormatada(seriePadrao, formato));
      v_codigo_modelo_documento_old = categoria->FieldByName("CODIGO_MODELO").AsString();
    }
    ExibeChaveAcesso();
    v_credito_icms_ativo_permanente = flag("CREDITO_ICMS_ATIVO_PERMANENTE");
    if (vNFE_Produtor_Rural == 1) {
      nota.FieldByName("ESPECIE").SetValue(Q_Parametros.FieldByName("ESPECIE_NFE_PRODUTOR_ENTRADA").Value());
      nota.FieldByName("SERIE").SetValue(Q_Parametros.FieldByName("SERIE_NFE_PRODUTOR_ENTRADA").Value());
    }
    // 7. Invoices of fixed-asset ICMS credit carry no totals and no payables.
    const std::initializer_list<TControl*> titulos = {b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento};
    const std::initializer_list<TMenuItem*> itensTitulos = {AdicionaTitulo1, ModificaTitulo1, ExcluiTitulo1};
    const char* const totais[] = {"TOTAL_PRODUTOS", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_SERVICO", "VALOR_TOTAL"};
    if (v_credito_icms_ativo_permanente != 1) {
      for (const char* campo : totais) Cor(EditsDe(*this, campo), true);
      // The titles are released only for an explicit 0. Any other value than 0 or 1 opens the
      // totals but leaves the buttons and menu items as they were.
      if (v_credito_icms_ativo_permanente == 0) {
        for (TControl* botao : titulos) botao->Enabled = true;
        for (TMenuItem* item : itensTitulos) item->Enabled = true;
      }
    } else {
      for (const char* campo : totais) {
        // The fields are zeroed as well as locked, since values typed under another category would
        // otherwise remain in the invoice with no way to correct them.
        nota.FieldByName(campo).SetAsFloat(0);
        Cor(EditsDe(*this, campo), false);
      }
      for (TControl* botao : titulos) botao->Enabled = false;
      for (TMenuItem* item : itensTitulos) item->Enabled = false;
    }
    view_Titulo_Pagar->Enabled = true;
    // 8.
    pnlRecepcao->Visible = flag("SOLICITA_NUMERO_RECEPCAO") == 1;
    Estoque = flag("ESTOQUE");
    TabSheetFrete->TabVisible = false;
    // 9.
    const bool frete = flag("FRETE") == 1;
    pnlTabelaRateio->Visible = frete;
    pnDistribuicaoFinanceiraTopo->Visible = frete;
    lblUFDestino->Visible = frete;
    cbUFDestino->Visible = frete;
    if (frete) {
      // Closed and opened again so that the list of states is read afresh for each freight
      // category.
      Q_UF.Close();
      Q_UF.Open();
    } else {
      Q_UF.Close();
      // The destination state belongs to freight invoices alone, so a value left from a freight
      // category is removed.
      nota.FieldByName("UF_DESTINO").Clear();
    }
    // 10.
    if (flag("LIVRO_FISCAL") == 0 && flag("CONTA_DEBITO") == 0) {
      TabSheetImpostos->TabVisible = false;
    } else {
      TabSheetImpostos->TabVisible = true;
      // The tab is already visible here, and each group is decided separately: with LIVRO_FISCAL
      // 0, CONTA_DEBITO 1 and INCLUIR_ESC_PIS_COFINS 1 both are shown.
      GrIcmsIpi->Visible = flag("LIVRO_FISCAL") == 1 || flag("INCLUIR_ESC_PIS_COFINS") == 1;
      GrOutrosImpostos->Visible = flag("CONTA_DEBITO") == 1;
    }
    // 11.
    TabSheetEquipamento->TabVisible = flag("INFORMAR_EQUIPAMENTO_ITEM") == 1;
    TabInvoice->TabVisible = flag("UTILIZA_INVOICE") == 1;
    // 12.
    AplicaGruposOrdem(*categoria);
    // 13.
    tbsContabil->TabVisible = ValorConfig("UTILIZA_OBJETO_CUSTO_ENTRADA").AsInteger() == 1;
    // 14, 15.
    AplicaTransporte(*categoria, frete);
    // 16.
    const bool devolucao = flag("DEVOLUCAO") == 1;
    // A return comes from a customer and any other entry from a supplier. The code of the unused
    // party is cleared, so that an invoice changing category does not keep two parties.
    HabilitaFornecedorOuCliente(devolucao ? 1 : 0);
    nota.FieldByName(devolucao ? "CODIGO_FORNECEDOR" : "CODIGO_CLIENTE").Clear();
    // 17 to 20.
    AplicaNumeracao(*categoria, inserindo);
    // 21.
    tsDocumentosRelacionados->TabVisible = flag("RELACIONAR_DOCUMENTOS") == 1;
    // 22.
    AplicaRecepcaoConferencia(*categoria);
    // 23.
    v_nf_importacao_cat108 = flag("IMPORTACAO") == 1 && flag("PORTARIA_CAT108_2013") == 1;
    // 7 of the exit.
    if (!categoria->FieldByName("OBRIGATORIO_ORDEM_COMPRA").IsNull()) obriga_ordem_compra = flag("OBRIGATORIO_ORDEM_COMPRA");
  }
  // 8.
  utiliza_workflow = ValorSQL("SELECT NVL(ATIVO, 0) FROM korva_ger.GRUPO_WORKFLOW WHERE ID_TABELA_BASE = 1").AsInteger();
  // Depends on obriga_ordem_compra, which keeps its former value when the category leaves that
  // flag null, and on contrato_despesa from AplicaGruposOrdem. All three conditions must hold for
  // the requester panel to appear.
  panel_Solicitante->Visible = utiliza_workflow == 1 && obriga_ordem_compra == 0 && contrato_despesa == 0;
  // 9.
  Panel1->Height = grbContratoDespesas->Visible ? kAlturaComContrato : kAlturaPadrao;
  // 10.
  AplicaPaineisComissao();
  // 11.
  SpeedButton8->Enabled = solicita_boletim_ocorrencia == 1;
  // The bulletin menu obeys this state too, as its items run the same handlers and those stop when
  // the button is disabled.
  SpeedButton9->Enabled = solicita_boletim_ocorrencia == 1;
  // 12.
  if (inserindo && nota.FieldByName("CODIGO_MODELO_DOCUMENTO").AsString() == "55")
    nota.FieldByName("ESPECIE").SetAsString("NFe");
  // 13.
  if (Sender == DBEdit28) {
    // Tried in order until one control can take the focus. For an own NF-e the number fields are
    // disabled, so they are passed over. Calls from any other sender leave the focus where it is.
    for (TWinControl* controle : std::initializer_list<TWinControl*>{DBEdtCNPJPessoa, DBEditNotaEntrada, DBEditDocumento,
                                                                      DBEditNumeroComplemento, dbNFOrigem,
                                                                      DBEditSerieOrigem})
      if (controle->Visible && controle->Enabled && controle->CanFocus()) {
        controle->SetFocus();
        break;
      }
  }
  // 14.
  ConfiguraNotaEnergia();
  exibePageControlInferior();
  AplicaTransporteCategoria();
  // A missing category is remembered as 0.
  v_sequencial_categoria_entrada_old = codigo.IsNullOrEmpty() ? 0 : codigo.AsDouble();
}

// Checks the typed CFOP against the states of the company and the party, then loads the tax grid.
// An empty text only disables the button and leaves the grid as it is.
void TF_Nota_Entrada_Detalhe_Novo::Edit1Exit(TObject* /*Sender*/) {
  data::DataSet& nota = *MainTable;
  const std::string texto = Trim(Edit1->Text());
  b_gera_tributacao->Enabled = !texto.empty() && texto != "0";
  if (!texto.empty()) {
    const auto natureza = ConsultaSQL(kSqlNaturezaOperacao, {{"CODIGO", Variant(StrToFloat(texto))}});
    // Returns true when the focus could be put back on the edit, which tells the caller to stop.
    // If the edit cannot take the focus the result is false and the method goes on to load the
    // grid, with encontrouDivergencia still recording the problem.
    const auto recusa = [this](const std::string& mensagem, bool abaImpostos) {
      MessageDlg(mensagem, mtError, {mbOK});
      encontrouDivergencia = true;
      if (Edit1->CanFocus()) {
        if (abaImpostos) PageControl1->SetActivePage(TabSheetImpostos);
        Edit1->SetFocus();
        return true;
      }
      return false;
    };
    if (natureza->IsEmpty()) {
      if (recusa("CFOP inexistente !", false)) return;
    } else {
      bool segue = true;
      // Freight invoices are exempt from the state checks, as are companies of the country
      // kPaisIva.
      if (nota.FieldByName("EH_FRETE").AsInteger() == 0 && ValorConfig("CODIGO_PAIS_EMPRESA").AsInteger() != kPaisIva) {
        const std::string tipo = natureza->FieldByName("TIPO_NATUREZA").AsString();
        const std::string ufEmpresa = nota.FieldByName("UF_EMPRESA").AsString();
        const std::string ufParte = nota.FieldByName("UF_CLIENTE_FORNECEDOR").AsString();
        // The nature's type has to match the two states: SP with SP needs 'DE', a party in 'EX'
        // needs 'EI', and SP with MG needs 'FE'. A matching type falls through the chain without a
        // message.
        if (ufEmpresa == ufParte && tipo != "DE") {
          segue = !recusa("Não pode utilizar esta CFOP, pois não é de Dentro do Estado!", false);
        } else if (ufParte == "EX" && tipo != "EI") {
          segue = !recusa("Não pode utilizar esta CFOP, pois não é Exportação/Importação !", false);
        } else if (ufEmpresa != ufParte && ufParte != "EX" && tipo != "FE") {
          segue = !recusa("Não pode utilizar esta CFOP, pois não é Fora do Estado!", true);
        }
      }
      if (!segue) return;
      Label32->Caption = natureza->FieldByName("NOME").AsString();
    }
  }
  if (texto.empty()) return;
  Q_Grid_Tributacao.Close();
  // The parameter is set while the query is closed, so that the next opening uses the invoice's
  // current freight flag.
  Q_Grid_Tributacao.ParamByName("FRETE").SetValue(nota.FieldByName("EH_FRETE").Value());
  AbreLista(Q_Grid_Tributacao);
  Q_Grid_Tributacao.FieldByName("BASE_CALCULO").DisplayFormat = "#,###,###,##0.00";
  Q_Grid_Tributacao.FieldByName("IMPOSTO_CREDITADO").DisplayFormat = "#,###,###,##0.00";
  // The rate is shown with four decimals, so 18 reads as 18 followed by four zeros, while base and
  // credited tax show two.
  Q_Grid_Tributacao.FieldByName("ALIQUOTA").DisplayFormat = "#,###,###,##0.0000";
}

}  // namespace korva::purchasing
