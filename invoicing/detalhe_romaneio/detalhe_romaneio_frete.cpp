// The freight of a load list on its detail form: the freight tab, the buttons by mode and state,
// the carrier's values, the per-order grids, the server calculations, the container check,
// closing and reopening the freight, and the supervisor-confirmed freight-value dialog.
#include <cmath>

#include "frame/dialogs/login_confirmacao.h"
#include "frame/korva_lookups.h"
#include "invoicing/detalhe_romaneio/consultas.h"
#include "invoicing/detalhe_romaneio/detalhe_romaneio_queries.h"
#include "invoicing/detalhe_romaneio/f_faturamento_detalhe_romaneio.h"
#include "invoicing/detalhe_romaneio/f_faturamento_detalhe_romaneio_frete.h"
#include "invoicing/faturamento/f_faturamento.h"
#include "invoicing/faturamento/faturamento_valores.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

namespace {

// Writes a load-list column, putting the row into edit when needed.
void DefineRomaneio(data::Query& romaneio, const std::string& campo, const Variant& valor) {
  if (!EmEdicao(romaneio)) romaneio.Edit();
  romaneio.FieldByName(campo).SetValue(valor);
}

}  // namespace

// Wiring only: names, SQL, update objects, events and data sources are set here and no query is
// opened. The handlers that capture the form through `this` are valid only while it lives, and
// they can fire as soon as a query is opened.
void TF_Faturamento_Detalhe_Romaneio::construirFreteConsultas() {
  Q_PedidoFrete.Name = "Q_PedidoFrete";
  Q_PedidoFrete.SQL.SetText(kSqlPedidoFrete);
  Upd_PedidoFrete.Name = "Upd_PedidoFrete";
  Upd_PedidoFrete.ModifySQL.SetText(kSqlUpdPedidoFrete);
  Q_PedidoFrete.SetUpdateObject(&Upd_PedidoFrete);
  // With cached updates on, a Post changes only the local cache. The row reaches the database when
  // the AfterPost handler calls ApplyUpdates, which runs the ModifySQL of the update object.
  Q_PedidoFrete.SetCachedUpdates(true);
  // These two handlers work as a pair: the first keeps the old RATEIO_FRETE and the second
  // compares it with the posted value to decide whether to recalculate.
  Q_PedidoFrete.BeforePost = [this](data::DataSet& dataSet) { Q_PedidoFreteBeforePost(dataSet); };
  Q_PedidoFrete.AfterPost = [this](data::DataSet& dataSet) { Q_PedidoFreteAfterPost(dataSet); };
  Q_PedidoFrete.AfterOpen = [this](data::DataSet& dataSet) {
    for (const char* campo : {"VALOR_FRETE", "VALOR_FRETE_PAGAR"}) dataSet.FieldByName(campo).DisplayFormat = "#,###,###,##0.0000";
    for (const char* campo : {"PESO_BRUTO", "DESPESA_ADICIONAL", "FRETE_PEDIDO", "FRETE_BASE_ICMS_RETENCAO",
                              "FRETE_VALOR_ICMS_RETENCAO", "PESO_BRUTO_TOTAL", "TOTAL_FRETE_ROMANEIO"})
      dataSet.FieldByName(campo).DisplayFormat = "#,###,###,##0.00";
    dataSet.FieldByName("FRETE_ALIQUOTA_ICMS_RETENCAO").DisplayFormat = "#0.00";
    // Besides the formats, each open passes the freight total on to the load list, so any reload
    // of this grid can change VALOR_FRETE while the load list is in edit.
    FreteGridAfterOpen(dataSet);
  };
  // HABILITA_FRETE_CLIENTE is read from the current row, so the right to edit the freight column
  // has to be worked out again at every move between orders.
  Q_PedidoFrete.AfterScroll = [this](data::DataSet&) { HabilitaFreteCliente(); };
  DS_PedidoFrete.SetDataSet(&Q_PedidoFrete);
  cxGridFretePedido->KeyFieldNames = "SEQUENCIAL_PEDIDO";

  Q_FretePedidoAutomatico.Name = "Q_FretePedidoAutomatico";
  Q_FretePedidoAutomatico.SQL.SetText(kSqlFretePedidoAutomatico);
  UPD_FretePedidoAutomatico.Name = "UPD_FretePedidoAutomatico";
  UPD_FretePedidoAutomatico.ModifySQL.SetText(kSqlUpdFretePedidoAutomatico);
  Q_FretePedidoAutomatico.SetUpdateObject(&UPD_FretePedidoAutomatico);
  Q_FretePedidoAutomatico.SetCachedUpdates(true);
  // Unlike the manual grid, a post here only stores the row. The freight is recalculated when the
  // user asks for it through b_CalcularFreteClick.
  Q_FretePedidoAutomatico.AfterPost = [this](data::DataSet& dataSet) { Q_FretePedidoAutomaticoAfterPost(dataSet); };
  Q_FretePedidoAutomatico.AfterOpen = [this](data::DataSet& dataSet) {
    for (const char* campo : {"VALOR_FRETE", "FRETE_BASE_ICMS_RETENCAO"}) dataSet.FieldByName(campo).DisplayFormat = ",0.0000";
    for (const char* campo : {"VALOR_FRETE_PAGAR", "PESO_BRUTO", "DESPESA_ADICIONAL", "PESO_BRUTO_TOTAL",
                              "VALOR_FRETE_TOTAL", "VALOR_FRETE_PAGAR_TOTAL"})
      dataSet.FieldByName(campo).DisplayFormat = ",0.00";
    FreteGridAfterOpen(dataSet);
  };
  Q_FretePedidoAutomatico.AfterScroll = [this](data::DataSet&) { HabilitaFreteCliente(); };
  DS_FretePedidoAutomatico.SetDataSet(&Q_FretePedidoAutomatico);
  cxGridFreteAutomatico->KeyFieldNames = "SEQUENCIAL_PEDIDO";

  Q_ValoresTelaAutomatico.Name = "Q_ValoresTelaAutomatico";
  Q_ValoresTelaAutomatico.SQL.SetText(kSqlValoresTelaAutomatico);
  Q_ValoresTelaAutomatico.AfterOpen = [](data::DataSet& dataSet) {
    for (const char* campo : {"VALOR_DESCARGA", "VALOR_ENTREGA"}) dataSet.FieldByName(campo).DisplayFormat = ",0.00";
  };
  Q_VerificaTipoTabelaFrete.Name = "Q_VerificaTipoTabelaFrete";
  Q_VerificaTipoTabelaFrete.SQL.SetText(kSqlVerificaTipoTabelaFrete);

  Q_TabelaPreco.Name = "Q_TabelaPreco";
  Q_TabelaPreco.SQL.SetText(kSqlTabelaPreco);
  Q_TabelaPreco.AfterOpen = [](data::DataSet& dataSet) {
    for (const char* campo : {"CAPACIDADE_CARGA", "CAPACIDADE_KG"}) dataSet.FieldByName(campo).DisplayFormat = ",0.000";
    for (const char* campo : {"VALOR", "BONUS_KM", "BONUS_PESO", "VALOR_TOTAL_FRETE"})
      dataSet.FieldByName(campo).DisplayFormat = "##,###,##0.00";
  };
  DS_TabelaPreco.SetDataSet(&Q_TabelaPreco);

  Q_ValorFrete.Name = "Q_ValorFrete";
  Q_ValorFrete.SQL.SetText(kSqlValorFrete);
  Q_ValorFrete.AfterOpen = [](data::DataSet& dataSet) {
    dataSet.FieldByName("VALOR_FRETE").DisplayFormat = "#,###,###,##0.0000";
  };
  DS_ValorFrete.SetDataSet(&Q_ValorFrete);
}

// --- opening ---

void TF_Faturamento_Detalhe_Romaneio::AbreFrete() {
  // Both steps read their keys from the load list's current row, so it must be open and positioned
  // before this call.
  AbreTabelaPreco();
  ReabreConsulta(Q_ValorFrete, {{"SEQUENCIAL_ROMANEIO", Romaneio().FieldByName("SEQUENCIAL_ROMANEIO").AsVariant()}});
}

// The delivery sector's distance and the price-table line, with the price box laid out by the
// line's kind of value.
void TF_Faturamento_Detalhe_Romaneio::AbreTabelaPreco() {
  data::Query& romaneio = Romaneio();
  ReabreConsulta(Q_Distancia_km, {{"CODIGO_SETOR_ENTREGA", romaneio.FieldByName("CODIGO_SETOR_ENTREGA").AsVariant()}});
  // A sector without a distance row, or with a null distance, is passed on as 0, so the
  // price-table query still gets a number.
  const Variant distancia = Q_Distancia_km.IsEmpty() ? Variant(0) : Q_Distancia_km.FieldByName("DISTANCIA_KM").AsVariant();
  ReabreConsulta(Q_TabelaPreco, {{"SEQUENCIAL_ROMANEIO", romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsVariant()},
                                 {"DISTANCIA_KM", Variant(NumeroOuZero(distancia))}});

  // Without a price-table line the type is an empty string, which differs from both "M" and "FB".
  // The box then takes its compact form, with the per-km label and the bonus panel hidden.
  const std::string tipoValor = Q_TabelaPreco.IsEmpty() ? "" : Q_TabelaPreco.FieldByName("TIPO_VALOR").AsString();
  if (tipoValor != "M") {
    DBText_ValorTabela->Visible = false;
    L_PorKm->Visible = false;
    DBText_TipoValor->Visible = false;
  } else {
    DBText_ValorTabela->Visible = false;
    L_PorKm->Visible = true;
    const std::string tipo = Q_TabelaPreco.FieldByName("TIPO").AsString();
    const std::string fator = Q_TabelaPreco.FieldByName("FATOR").AsString();
    // The caption shows how the factor applies. With TIPO "C" and FATOR 2 it reads "- Fator:2
    // Capacidade Frota"; with "R" the factor is tied to the real gross weight above capacity.
    if (tipo == "R") L_PorKm->Caption = "- Fator:" + fator + " Peso Real(Bruto) qdo acima da capacidade";
    if (tipo == "C") L_PorKm->Caption = "- Fator:" + fator + " Capacidade Frota";
  }
  // The bonus panel makes the box taller, so the heights and the position of the button panel
  // change together: 119, 96 and 461 without it, 177, 165 and 517 with it. Both branches set all
  // of them, because the previous load list may have left the other layout.
  if (tipoValor != "FB") {
    pnBonusKm->Visible = false;
    pTop->Height = 119;
    gbTabelaFrete->Height = 96;
    PNL_botao->Top = 461;
  } else {
    pTop->Height = 177;
    gbTabelaFrete->Height = 165;
    pnBonusKm->Visible = true;
    PNL_botao->Top = 517;
    DBText_ValorTabela->Visible = false;
    DBText_TipoValor->Visible = false;
  }
  // A null, zero or negative vehicle code counts as no vehicle. Exactly one of the two capacity
  // texts shows: the load capacity with a vehicle, the kg capacity without one.
  const bool semVeiculo = NumeroOuZero(romaneio.FieldByName("CODIGO_VEICULO").AsVariant()) <= 0;
  DBText_CapacidadeCarga->Visible = !semVeiculo;
  DBText_CapacidadeKg->Visible = semVeiculo;
}

// --- buttons by mode and state ---

void TF_Faturamento_Detalhe_Romaneio::HabilitaBotoesFrete() {
  // When the parameters are closed or empty the value is -1, which matches neither the automatic
  // (1) nor the manual (0) branch. The buttons then stay as they are and only HabilitaFreteCliente
  // runs.
  const int calcula = Q_Parametros.Active() && !Q_Parametros.IsEmpty()
                          ? Q_Parametros.FieldByName("CALCULA_FRETE_AUTOMATICO").AsInteger()
                          : -1;
  // A null freight mode turns into 0 here and so follows the same rules as mode 0.
  const int modalidade = static_cast<int>(NumeroOuZero(Romaneio().FieldByName("CODIGO_MODALIDADE_FRETE").AsVariant()));
  const bool podeFechar = Q_Funcionario.Active() && !Q_Funcionario.IsEmpty() &&
                          Q_Funcionario.FieldByName("PERMITE_FECHAMENTO_FRETE_VENDA").AsInteger() == 1;
  const bool fechado = FreteFechado();
  const bool regraGrade = Faturamento().frete && calcula == 1;

  if (calcula == 1) {
    TGridColumn* const colunas[] = {cxGridFreteAutomaticoVALOR_FRETE, cxGridFreteAutomaticoRATEIO_FRETE};
    // One condition drives the calculate and change buttons and the freight tab: mode 0, an
    // employee allowed to close freight, and a freight not yet closed. With mode 0 and permission
    // but a closed freight, only the close button stays enabled, now offering to reopen.
    const bool aberto = modalidade == 0 && podeFechar && !fechado;
    b_CalcularFrete->Enabled = aberto;
    b_FecharFrete->Caption = modalidade == 0 && podeFechar && fechado ? "Reabrir Frete" : "Fechar Frete";
    b_FecharFrete->Enabled = modalidade == 0 && podeFechar;
    if (modalidade == 0 && podeFechar) b_FecharFrete->Visible = true;
    b_AlterarFrete->Enabled = aberto;
    TBS_frete->Enabled = aberto;
    // The plate panel is locked only in mode 0. In mode 3, for example, it stays enabled even
    // though `aberto` is false.
    pnlPlacaVeiculo->Enabled = modalidade != 0 || aberto;
    if (regraGrade) {
      for (TGridColumn* coluna : colunas) {
        if (aberto)
          coluna->Editing = true;
        else
          coluna->Properties.ReadOnly = modalidade == 0 && podeFechar && fechado;
      }
    }
    // The price table is read again only while the freight can still be worked on.
    if (aberto) AbreTabelaPreco();
    const bool umPedido = Q_FretePedidoAutomatico.Active() && Q_FretePedidoAutomatico.RecordCount() == 1;
    // A load list with a single order gets its apportionment column opened in modes 0 and 3. This
    // has to come after the loop above, whose settings for that column it replaces.
    if ((modalidade == 0 || modalidade == 3) && umPedido && regraGrade) {
      cxGridFreteAutomaticoRATEIO_FRETE->Editing = true;
      cxGridFreteAutomaticoRATEIO_FRETE->Properties.ReadOnly = false;
    }
  } else if (calcula == 0 && modalidade == 0) {
    // In manual calculation only the close button depends on the permission, and only in mode 0.
    // Other modes leave it untouched.
    b_FecharFrete->Enabled = podeFechar;
    if (podeFechar) {
      b_FecharFrete->Visible = true;
      b_FecharFrete->Caption = fechado ? "Reabrir Frete" : "Fechar Frete";
    } else {
      b_FecharFrete->Caption = "Fechar Frete";
    }
  }
  // Runs last on purpose: it sets Editing on the VALOR_FRETE columns again, so the rule of the
  // current order wins over what the loop above gave that column.
  HabilitaFreteCliente();
}

void TF_Faturamento_Detalhe_Romaneio::HabilitaFreteCliente() {
  // A closed or empty query gives false before any field is read, so a grid without orders is
  // never editable.
  const auto habilita = [](data::Query& dados) {
    return dados.Active() && !dados.IsEmpty() && dados.FieldByName("HABILITA_FRETE_CLIENTE").AsFloat() != 0;
  };
  cxGridFretePedidoVALOR_FRETE->Editing = habilita(Q_PedidoFrete);
  // The automatic grid also needs an open freight. The null test on F_Faturamento stands before
  // Romaneio() and FreteFechado(), so short-circuiting skips both when the main form does not
  // exist, as can happen in a scroll event.
  cxGridFreteAutomaticoVALOR_FRETE->Editing = habilita(Q_FretePedidoAutomatico) && F_Faturamento != nullptr &&
                                              Romaneio().Active() && !FreteFechado();
}

// --- the carrier's values ---

void TF_Faturamento_Detalhe_Romaneio::AtualizaValoresTela() {
  // The four permissions are cleared first, so each early return below leaves them off and nothing
  // carries over from the previous carrier.
  vPermiteAlterarPedagio = false;
  vPermiteAlterarSeguro = false;
  vPermiteAlterarDescarga = false;
  vPermiteAlterarDespAdic = false;
  data::Query& romaneio = Romaneio();
  // Q_Parametros must be known to be active before its field is read, hence the order of the
  // tests. Any state other than dsEdit ends here, because the values further down are written into
  // the load list.
  if (!Q_Parametros.Active() || romaneio.State() != data::dsEdit || !Q_FretePedidoAutomatico.Active() ||
      Q_Parametros.FieldByName("CALCULA_FRETE_AUTOMATICO").AsInteger() != 1)
    return;

  const Variant quantidadePedidos = Q_FretePedidoAutomatico.IsEmpty()
                                        ? Variant(0)
                                        : Q_FretePedidoAutomatico.FieldByName("QUANTIDADE_PEDIDO").AsVariant();
  ReabreConsulta(Q_ValoresTelaAutomatico,
                 {{"SEQUENCIAL_TRANSPORTADORA", romaneio.FieldByName("SEQUENCIAL_TRANSPORTADORA").AsVariant()},
                  {"CODIGO_EMPRESA", romaneio.FieldByName("CODIGO_EMPRESA").AsVariant()},
                  {"ID_SETOR_ENTREGA", romaneio.FieldByName("ID_SETOR_ENTREGA").AsVariant()},
                  {"CODIGO_VEICULO", romaneio.FieldByName("CODIGO_VEICULO").AsVariant()},
                  {"PAGAR_ENTREGA", Variant(chkPagarEntrega->Checked() ? 1 : 0)},
                  {"QUANTIDADE_PEDIDO", quantidadePedidos}});
  if (Q_ValoresTelaAutomatico.IsEmpty()) return;
  const data::Query& valores = Q_ValoresTelaAutomatico;
  // An expense can be changed only if the carrier uses it and also allows the change: flags 1 and
  // 1 give true, 1 and 0 give false.
  const auto ligado = [&](const char* usa, const char* altera) {
    return valores.FieldByName(usa).AsInteger() == 1 && valores.FieldByName(altera).AsInteger() == 1;
  };
  vPermiteAlterarPedagio = ligado("UTILIZA_DESPESAS_PEDAGIO", "PERMITE_ALTERAR_PEDAGIO");
  vPermiteAlterarSeguro = ligado("UTILIZA_DESPESAS_SEGURO", "PERMITE_ALTERAR_SEGURO");
  vPermiteAlterarDescarga = ligado("UTILIZA_DESPESAS_DESCARGA", "PERMITE_ALTERAR_DESCARGA");
  vPermiteAlterarDespAdic = ligado("UTILIZA_DESPESAS_ADICIONAIS", "PERMITE_ALTERAR_DESP_ADICIO");
  // b_CalcularFreteClick quotes this caption when it refuses a missing rate, so the message names
  // the field as the screen does.
  lblValorFreteTabela->Caption = valores.FieldByName("LABEL_FRETE").AsString();

  // The permissions and the caption are already set at this point; what follows overwrites stored
  // values. A closed freight, or one with a change justification, keeps the amounts it has.
  if (FreteFechado() || !romaneio.FieldByName("JUSTIFICATIVA_ALTERACAO_FRETE").IsNull()) return;
  romaneio.FieldByName("VALOR_FRETE_TABELA").SetValue(valores.FieldByName("VALOR_FRETE").AsVariant());
  romaneio.FieldByName("VALOR_PEDAGIO").SetValue(valores.FieldByName("VALOR_PEDAGIO").AsVariant());
  romaneio.FieldByName("VALOR_SEGURO").SetValue(valores.FieldByName("VALOR_SEGURO").AsVariant());
  romaneio.FieldByName("DESPESA_ADICIONAL_FRETE").SetValue(valores.FieldByName("VALOR_DESPESAS_ADICIONAIS").AsVariant());

  // The rate is per tonne and the weights are divided by 1000. With a rate of 50, a capacity of
  // 12000 and a gross weight of 9000, the unloading value is 50 / 1000 * 12000 = 600. If
  // DESCONSIDERAR_CAPACIDADE is 1 it is 450, by weight. A gross weight of 15000 exceeds the
  // capacity and gives 750.
  const double porTonelada = Valor(valores, "VALOR_DESCARGA_TONELADA");
  const double capacidade = NumeroOuZero(BuscaValor("korva_fro.equipamento", "capacidade_carga", "codigo_equipamento", "",
                                                    romaneio.FieldByName("CODIGO_VEICULO").AsVariant()));
  ReabreConsulta(Q_PesoBruto, {{"SEQUENCIAL_ROMANEIO", romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsVariant()}});
  const double pesoBruto = Valor(Q_PesoBruto, "PESO_BRUTO");
  const bool pelaCapacidade = capacidade >= pesoBruto && valores.FieldByName("DESCONSIDERAR_CAPACIDADE").AsInteger() != 1;
  romaneio.FieldByName("VALOR_DESCARGA").SetAsFloat(porTonelada / 1000.0 * (pelaCapacidade ? capacidade : pesoBruto));
}

// --- per-order freight ---

void TF_Faturamento_Detalhe_Romaneio::AtualizaFretePedidos() {
  data::Query& romaneio = Romaneio();
  const int modalidade = static_cast<int>(NumeroOuZero(romaneio.FieldByName("CODIGO_MODALIDADE_FRETE").AsVariant()));
  const Variant sequencial = romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsVariant();
  // In automatic mode this method only reloads the grid and sets the columns; the calculation
  // itself belongs to b_CalcularFreteClick. The manual path below runs the server calculation each
  // time.
  if (FreteAutomatico()) {
    ReabreConsulta(Q_FretePedidoAutomatico, {{"SEQUENCIAL_ROMANEIO", sequencial}});
    cxGridFreteAutomaticoVALOR_FRETE_PAGAR->Visible = modalidade == 0;
    cxGridFreteAutomaticoRATEIO_FRETE->Visible = modalidade == 0;
    // Read from the current row after the reload, so the emptiness test has to come first. The
    // customer freight column shows only when COBRAR_FRETE_VENDA is above zero.
    cxGridFreteAutomaticoVALOR_FRETE->Visible =
        !Q_FretePedidoAutomatico.IsEmpty() && Valor(Q_FretePedidoAutomatico, "COBRAR_FRETE_VENDA") > 0;
    return;
  }

  if (romaneio.FieldByName("VALOR_FRETE_TABELA").IsNull()) DefineRomaneio(romaneio, "VALOR_FRETE", Variant(0));
  const double taxa = NumeroOuZero(romaneio.FieldByName("VALOR_FRETE_TABELA").AsVariant());
  // Without a positive rate or without a vehicle there is nothing to calculate: the freight
  // becomes 0 and the grid is just reloaded, with no server command.
  if (taxa <= 0 || romaneio.FieldByName("CODIGO_VEICULO").IsNull()) {
    DefineRomaneio(romaneio, "VALOR_FRETE", Variant(0));
    ReabreConsulta(Q_PedidoFrete, {{"SEQUENCIAL_ROMANEIO", sequencial}});
  } else {
    // The server command receives only the load-list key and works from stored data, so pending
    // changes of the load list and of the order row must be saved before it runs. The Post also
    // fires Q_PedidoFreteAfterPost, which can call this method again.
    GravaRomaneioEmEdicao();
    if (EmEdicao(Q_PedidoFrete)) Q_PedidoFrete.Post();
    try {
      ExecutaComando(kSqlCalcularFreteManual, {{"SEQUENCIAL_ROMANEIO", sequencial}});
    } catch (...) {
      // After a failed calculation the grid is reloaded to show what the database holds, and the
      // error still goes on to the caller.
      ReabreConsulta(Q_PedidoFrete, {{"SEQUENCIAL_ROMANEIO", sequencial}});
      throw;
    }
    ReabreConsulta(Q_PedidoFrete, {{"SEQUENCIAL_ROMANEIO", sequencial}});
  }
  cxGridFretePedidoVALOR_FRETE_PAGAR->Visible = modalidade == 0;
  cxGridFretePedidoRATEIO_FRETE->Visible = modalidade == 0;
  cxGridFretePedidoVALOR_FRETE->Visible = !Q_PedidoFrete.IsEmpty() && Valor(Q_PedidoFrete, "COBRAR_FRETE_VENDA") > 0;
}

void TF_Faturamento_Detalhe_Romaneio::FreteGridAfterOpen(data::DataSet& DataSet) {
  // Nothing is copied without orders or once the freight is closed, so opening a closed load list
  // leaves its stored freight alone. The null test on F_Faturamento comes first because the lines
  // after it use the main form's load list.
  if (F_Faturamento == nullptr || !Romaneio().Active() || FreteFechado() || DataSet.IsEmpty()) return;
  data::Query& romaneio = Romaneio();
  if (romaneio.State() != data::dsEdit) return;
  // Both grids share this handler, and the address of the data set tells which one opened. Each
  // query carries the load-list total on its rows under a different name, so the row current after
  // opening is enough and no summing is done.
  const char* total = &DataSet == &Q_PedidoFrete ? "TOTAL_FRETE_PAGAR" : "VALOR_FRETE_PAGAR_TOTAL";
  romaneio.FieldByName("VALOR_FRETE").SetValue(DataSet.FieldByName(total).AsVariant());
}

void TF_Faturamento_Detalhe_Romaneio::cxGridFretePedidoEnter(TObject* /*Sender*/) { GravaRomaneioEmEdicao(); }

void TF_Faturamento_Detalhe_Romaneio::cxGridFretePedidoExit(TObject* /*Sender*/) {
  // The pending row is posted before the reload, which would otherwise discard what the user
  // typed.
  if (EmEdicao(Q_PedidoFrete)) Q_PedidoFrete.Post();
  ReabreQueryNoPedido(Q_PedidoFrete);
}

void TF_Faturamento_Detalhe_Romaneio::Q_PedidoFreteBeforePost(data::DataSet& DataSet) {
  // The old value has to be taken before the post: the AfterPost handler commits the cache and
  // reopens the query, after which it can no longer be read from the field.
  oldRateioFreteManual = DataSet.FieldByName("RATEIO_FRETE").OldValue();
}

void TF_Faturamento_Detalhe_Romaneio::Q_PedidoFreteAfterPost(data::DataSet& DataSet) {
  // ApplyUpdates sends the cached row to the database and CommitUpdates then clears the cache.
  // Both must come before the reload below, which reads the database again.
  Q_PedidoFrete.ApplyUpdates();
  Q_PedidoFrete.CommitUpdates();
  // DataSet is the same query that is about to be reopened, so the order and its apportionment are
  // copied first.
  const Variant pedido = DataSet.FieldByName("SEQUENCIAL_PEDIDO").AsVariant();
  const Variant rateio = DataSet.FieldByName("RATEIO_FRETE").AsVariant();
  ReabreQueryNoPedido(Q_PedidoFrete, pedido);

  data::Query& romaneio = Romaneio();
  if (romaneio.State() == data::dsEdit) {
    // Saving leaves edit mode, so Edit follows at once; the assignments below and
    // FreteGridAfterOpen need the load list in edit.
    Grava();
    romaneio.Edit();
    const double total = Valor(Q_PedidoFrete, "DESPESA_ADICIONAL_TOTAL");
    // The tolerance absorbs floating-point noise. If the orders' expenses now add up to 150 and
    // the load list holds 120, both expense columns take 150 and the freight is recalculated. With
    // equal totals, only a changed apportionment leads to a recalculation, so one pass here never
    // does it twice.
    if (std::fabs(total - Valor(romaneio, "DESPESA_ADICIONAL_PEDIDO")) > 1e-9) {
      romaneio.FieldByName("DESPESA_ADICIONAL_PEDIDO").SetAsFloat(total);
      romaneio.FieldByName("DESPESA_ADICIONAL_FRETE").SetAsFloat(total);
      AtualizaFretePedidos();
    } else if (Variant::Compare(rateio, oldRateioFreteManual) != 0) {
      AtualizaFretePedidos();
    }
  }
  // AtualizaFretePedidos reloads the grid without keeping the position, so the user is brought
  // back to the edited order here.
  ReabreQueryNoPedido(Q_PedidoFrete, pedido);
}

void TF_Faturamento_Detalhe_Romaneio::Q_FretePedidoAutomaticoAfterPost(data::DataSet& /*DataSet*/) {
  Q_FretePedidoAutomatico.ApplyUpdates();
  Q_FretePedidoAutomatico.CommitUpdates();
}

// Reopens a per-order grid on the same order (the current one when none is given).
void TF_Faturamento_Detalhe_Romaneio::ReabreQueryNoPedido(data::Query& query, const Variant& pedido) {
  // The current order is remembered before the reload, which loses the position. An order passed
  // in wins. With none passed and the query closed or empty, the value stays null and no Locate is
  // made.
  const Variant atual = !VarIsNull(pedido) || !query.Active() || query.IsEmpty()
                            ? pedido
                            : query.FieldByName("SEQUENCIAL_PEDIDO").AsVariant();
  ReabreConsulta(query, {{"SEQUENCIAL_ROMANEIO", Romaneio().FieldByName("SEQUENCIAL_ROMANEIO").AsVariant()}});
  if (!VarIsNull(atual)) query.Locate("SEQUENCIAL_PEDIDO", atual);
}

// --- the freight rate ---

void TF_Faturamento_Detalhe_Romaneio::edtValorFreteTabelaExit(TObject* /*Sender*/) {
  // The refusal and the container question below open dialogs, which can move the focus and fire
  // this exit event again. The flag turns such a nested call away.
  if (saindoValorFrete_) return;
  saindoValorFrete_ = true;
  // The destructor clears the flag on every way out, including an exception; otherwise the field
  // would ignore all later exits.
  struct Fim {
    bool& flag;
    ~Fim() { flag = false; }
  } fim{saindoValorFrete_};

  Faturamento().grava_romaneio = false;
  if (!FreteAutomatico()) {
    data::Query& romaneio = Romaneio();
    if (romaneio.FieldByName("CODIGO_VEICULO").IsNull()) Recusa("ATENÇÃO! É necessário informar o veículo.", mtWarning);
    validarFreteContainer();
    AtualizaFretePedidos();
    // ICMS retention applies only when it is switched on and the calculation object exists, and
    // within the loop only to orders marked as interstate.
    if (vReterICMSFrete && cPedidoFrete) {
      const double aliquotaPadrao = Valor(Q_Parametros, "RETENCAO_ICMS_FRETE_ALIQUOTA");
      const double cfopPadrao = Valor(Q_Parametros, "RETENCAO_ICMS_FRETE_CFOP");
      for (Q_PedidoFrete.First(); !Q_PedidoFrete.Eof(); Q_PedidoFrete.Next()) {
        if (Q_PedidoFrete.FieldByName("PEDIDO_INTERESTADUAL").AsInteger() != 1) continue;
        const double aliquota = Valor(Q_PedidoFrete, "FRETE_ALIQUOTA_ICMS_RETENCAO");
        const double cfop = Valor(Q_PedidoFrete, "FRETE_CFOP_RETENCAO");
        cPedidoFrete->FSeqPedido = Valor(Q_PedidoFrete, "SEQUENCIAL_PEDIDO");
        cPedidoFrete->FBase = Valor(Q_PedidoFrete, "FRETE_PEDIDO");
        // The order's own rate and CFOP win; null, zero or negative values fall back to the
        // parameters. With a default of 12, an order holding 7 is calculated at 7 and one holding
        // 0 at 12.
        cPedidoFrete->FAliquota = aliquota > 0 ? aliquota : aliquotaPadrao;
        cPedidoFrete->FCFOP = cfop > 0 ? cfop : cfopPadrao;
        // One object serves all the orders, so each of its inputs is set for every row before this
        // call; a skipped one would keep the value of the previous order.
        cPedidoFrete->CalcularManualRetencaoICMSFrete(true);
      }
      // The reload waits until the loop has ended, because reopening the query inside it would
      // disturb the walk through the rows.
      ReabreQueryNoPedido(Q_PedidoFrete);
    }
  }
  // Runs in both modes: in automatic mode, leaving the field does no more than refresh this value.
  ReabreConsulta(Q_ValorFrete, {{"SEQUENCIAL_ROMANEIO", Romaneio().FieldByName("SEQUENCIAL_ROMANEIO").AsVariant()}});
}

// --- the containers ---

void TF_Faturamento_Detalhe_Romaneio::validarFreteContainer() {
  data::Query& romaneio = Romaneio();
  data::Query containers;
  AbreConsulta(containers, kSqlFreteContainer,
               {{"SEQUENCIAL_ROMANEIO", romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsVariant()}});
  // With no container on the load list there is nothing to compare, and the screen value stands
  // without a question.
  if (containers.FieldByName("CONTAINERS").AsInteger() < 1) return;
  const double doContainer = Valor(containers, "VALOR_FRETE");
  data::Field& campo = romaneio.FieldByName("VALOR_FRETE");
  const double daTela = NumeroOuZero(campo.AsVariant());
  // The limit is half of the fourth decimal, the precision of the default format below. 100.00004
  // against 100 counts as equal, while 100.0001 brings up the question, so the two amounts shown
  // normally differ visibly.
  if (std::fabs(doContainer - daTela) < 0.00005) return;
  const std::string formato = campo.DisplayFormat.empty() ? "##,##0.0000" : campo.DisplayFormat;
  const std::string texto = "O Valor do Frete informado no Container(" + FormatFloat(formato, doContainer) +
                            ") está diferente do valor informado no Fechamento dessa tela(" +
                            FormatFloat(formato, daTela) + ")." + "\r\n" + "Deseja usar o valor informado no Container?";
  // Any answer but Yes keeps the value on the screen; the calling method carries on either way.
  if (MessageBox(texto, ".:: Atenção ::.", MB_YESNO | MB_ICONWARNING) != IDYES) return;
  DefineRomaneio(romaneio, "VALOR_FRETE", Variant(doContainer));
}

// --- automatic calculation ---

void TF_Faturamento_Detalhe_Romaneio::b_CalcularFreteClick(TObject* /*Sender*/) {
  // Holds the disabled state even when the handler is called from code instead of by a click.
  if (!b_CalcularFrete->Enabled) return;
  if (MessageDlg("Deseja calcular o frete ?", mtConfirmation, mbYesNo) != mrYes) return;
  data::Query& romaneio = Romaneio();
  // The checks and the calculation below query the database by the load-list key, so the values on
  // the screen are saved first. Edit then reopens the row for the total that arrives later.
  if (romaneio.State() == data::dsEdit) {
    Grava();
    romaneio.Edit();
  }
  const Variant sequencial = romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsVariant();
  ReabreConsulta(Q_VerificaTipoTabelaFrete, {{"SEQUENCIAL_ROMANEIO", sequencial}});
  if (!Q_VerificaTipoTabelaFrete.IsEmpty() && Q_VerificaTipoTabelaFrete.FieldByName("TIPO_VALOR").AsString() == "K")
    Recusa("ATENÇÃO: Tabela Preço Frete configurada como \"Faixa Kg\". O Frete poderá ser calculado somente no programa "
           "de Fechamento Frete Venda.",
           mtError);
  if (FreteFechado())
    Recusa("ATENÇÃO: Este romaneio já foi fechado e não poderá ser recalculado. Para realizar esta operação deverá ser "
           "desfeito o fechamento do mesmo !",
           mtError);
  // A null rate counts as zero and is refused too. This and the other refusals come before the
  // server command, so a rejected load list is not recalculated.
  if (NumeroOuZero(romaneio.FieldByName("VALOR_FRETE_TABELA").AsVariant()) == 0)
    Recusa("ATENÇÃO: Para calcular o frete é necessário informar o " + lblValorFreteTabela->Caption +
               ", existente no quadro \"Fretes\" !",
           mtError);
  validarFreteContainer();
  // Posting applies the pending grid row through its AfterPost handler, so an apportionment just
  // typed is stored before the server calculates.
  if (EmEdicao(Q_FretePedidoAutomatico)) Q_FretePedidoAutomatico.Post();
  ExecutaComando(kSqlCalcularFreteAutomatico, {{"SEQUENCIAL_ROMANEIO", sequencial}});
  // The AfterOpen event of this reload copies the new total into VALOR_FRETE, provided the load
  // list is in edit, and the cursor returns to the same order.
  ReabreQueryNoPedido(Q_FretePedidoAutomatico);
  ReabreConsulta(Q_Distancia_km, {{"CODIGO_SETOR_ENTREGA", romaneio.FieldByName("CODIGO_SETOR_ENTREGA").AsVariant()}});
  ReabreConsulta(Q_ValorFrete, {{"SEQUENCIAL_ROMANEIO", sequencial}});
  MessageDlg("Frete Calculado !", mtInformation, {mbOK});
  AbreTabelaPreco();
}

// --- closing and reopening the freight ---

void TF_Faturamento_Detalhe_Romaneio::b_FecharFreteClick(TObject* /*Sender*/) {
  if (!b_FecharFrete->Enabled) return;
  data::Query& romaneio = Romaneio();
  if (romaneio.FieldByName("SEQUENCIAL_TRANSPORTADORA").IsNull())
    Recusa("Atenção! É necessário informar a Transportadora. Por favor verifique.", mtWarning);
  if (romaneio.FieldByName("CODIGO_VEICULO").IsNull())
    Recusa("Atenção! É necessário informar o Veículo. Por favor verifique.", mtWarning);
  // The state is read once, before the question, so the wording and the action that follows cannot
  // disagree.
  const bool fechado = FreteFechado();
  const std::string pergunta =
      fechado ? "Deseja desfazer o fechamento do cálculo do frete ?" : "Deseja fechar o cálculo do frete ?";
  if (MessageDlg(pergunta, mtConfirmation, mbYesNo) != mrYes) return;
  // Closing stamps the date and the user, and reopening clears both; the two columns are always
  // changed as a pair. The date comes from DataServidor().
  if (EmEdicao(romaneio)) {
    if (fechado) {
      romaneio.FieldByName("DATA_FECHAMENTO_FRETE").Clear();
      romaneio.FieldByName("USUARIO_FECHAMENTO_FRETE").Clear();
    } else {
      romaneio.FieldByName("DATA_FECHAMENTO_FRETE").SetAsDateTime(DataServidor());
      romaneio.FieldByName("USUARIO_FECHAMENTO_FRETE").SetAsString(UsuarioAtual());
    }
  }
  // The stamp is saved before the buttons are set, and the load list goes back into edit so that
  // work on the form can continue.
  Grava();
  romaneio.Edit();
  HabilitaBotoesFrete();
}

// --- changing the freight values under a supervisor ---

void TF_Faturamento_Detalhe_Romaneio::b_AlterarFreteClick(TObject* /*Sender*/) {
  if (!b_AlterarFrete->Enabled) return;
  data::Query& romaneio = Romaneio();
  // Pending changes are saved before the supervisor is asked, so they are kept even if the
  // confirmation is cancelled.
  GravaRomaneioEmEdicao();
  Owned<TF_Login_Confirmacao> login(CreateOwned<TF_Login_Confirmacao>(*this));
  login->ShowModal();
  if (!login->conectou) return;
  // The permission is looked up for the user who has just confirmed in the dialog, who may differ
  // from the one working on the form. A null or zero result is refused.
  const double permite =
      NumeroOuZero(ValorConsulta(kSqlPermiteFechamentoFrete, {{"USUARIO", Variant(login->current_user)}}));
  if (permite == 0) Recusa("Usuário sem permissão para alterar o frete !", mtError);

  TF_Faturamento& faturamento = Faturamento();
  // The flag sits on the shared invoicing form and must be on only while the value dialog runs, so
  // both the normal path and the catch block reset it.
  faturamento.GravandoFreteRomaneio = true;
  try {
    Owned<TF_Faturamento_Detalhe_Romaneio_Frete> valores(CreateOwned<TF_Faturamento_Detalhe_Romaneio_Frete>(*this));
    valores->AlteraRegistro(romaneio);
  } catch (...) {
    faturamento.GravandoFreteRomaneio = false;
    // The dialog may leave the load list in browse state. It is put back into edit even after an
    // error, because AtualizaValoresTela and FreteGridAfterOpen act only in that state. An edit
    // still open is left as it is.
    if (romaneio.State() == data::dsBrowse) romaneio.Edit();
    throw;
  }
  faturamento.GravandoFreteRomaneio = false;
  if (romaneio.State() == data::dsBrowse) romaneio.Edit();
}

}  // namespace korva::invoicing
