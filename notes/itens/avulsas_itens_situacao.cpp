// The service-note item editor's tax situations: the ICMS situation with its monophasic guard,
// what the ICMS, IPI and PIS/COFINS situations enable and force to zero, the ICMS group's values
// for the client, the ICMS and ST values, PIS/COFINS with the revenue nature, and the IPI situation.
#include "frame/item_tax_formulas.h"
#include "frame/korva_lookups.h"
#include "frame/search/pesquisa_global.h"
#include "frame/search/pesquisa_global5.h"
#include "notes/detalhe/f_notas_fiscais_detalhe.h"
#include "notes/itens/f_notas_fiscais_avulsas_itens_detalhe.h"
#include "notes/itens/pis_cofins_item.h"
#include "notes/itens/regras_tributacao_item.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::notes {

namespace {

// The entity is outer joined, so a client without an entity row still returns its consumer flag,
// with SIMPLES_NACIONAL read as 0.
constexpr const char* kSqlFlagsCliente = R"(/*PRG# 4489*/
SELECT NVL(E.SIMPLES_NACIONAL, 0) SIMPLES_NACIONAL, NVL(C.CONSUMIDOR_FINAL, 0) CONSUMIDOR_FINAL
  FROM korva_fin.CLIENTE C, korva_ven.ENTIDADE E
 WHERE E.ID_ENTIDADE (+) = C.ID_ENTIDADE
   AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE)";

// The rule of the ICMS group of the base product (the material's unit, box of 1) of the item's
// product's material, for the region and the note's category.
constexpr const char* kSqlGrupoIcms = R"(/*PRG# 4489*/
SELECT I.CODIGO_SITUACAO_TRIBUTARIA, I.CST_SIMPLES_NACIONAL, I.CST_CONSUMIDOR_FINAL,
       I.ALIQUOTA, I.ALIQUOTA_SIMPLES_NACIONAL, I.ALIQUOTA_CONSUMIDOR_FINAL,
       I.REDUCAO, I.REDUCAO_SIMPLES_NACIONAL, I.REDUCAO_CONSUMIDOR_FINAL,
       I.ICMS_DIFERIDO, I.ICMS_DIFERIDO_SIMPLES_NACIONAL, I.ICMS_DIFERIDO_CONSUMIDOR_FINAL,
       NVL(I.POSSUI_EXCEC_SIMPLES_NACIONAL, 0) POSSUI_EXCEC_SIMPLES_NACIONAL
  FROM korva_ven.ITEM_GRUPO_ICMS I, korva_ven.PRODUTO P, korva_ven.PRODUTO PB, korva_mat.MATERIAL M
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO
   AND M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
   AND PB.CODIGO_MATERIAL = M.CODIGO_MATERIAL
   AND PB.CODIGO_UNIDADE_MEDIDA = M.CODIGO_UNIDADE_MEDIDA
   AND PB.QUANTIDADE_CAIXA = 1
   AND I.ID_GRUPO_ICMS = PB.SEQUENCIAL_GRUPO_ICMS
   AND I.DESTINO = :DESTINO
   AND I.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO)";

// Keeps a NULL column apart from a stored 0, so that the group formulas can tell a value that was
// not filled in from a real zero per cent.
std::optional<double> Opcional(const data::Field& campo) {
  if (campo.IsNull()) return std::nullopt;
  return campo.AsFloat();
}

// Clamps a negative value to 0; 12.5 stays 12.5 and -3 becomes 0.
double Positivo(double valor) { return valor > 0 ? valor : 0; }

}  // namespace

// The captions follow the CST now on the item, so this has to run again after the CST changes;
// DBEdit47Exit does it as its last step.
void TF_NotasFiscaisAvulsasItensDetalhe::LegendasICMS() {
  const bool monofasico = CSTMonofasicoDaLinha();
  LabelAliquotaICMS->Caption = monofasico ? "Valor ad rem" : "Aliq.";
  LabelPercentualICMS->Caption = monofasico ? "" : "%";
  LabelBaseICMS->Caption = monofasico ? "Base ICMS Monofásico" : "Base Cálculo";
  LabelValorICMS->Caption = monofasico ? "Valor ICMS" : "Valor Imposto";
}

// --- the situations ---

void TF_NotasFiscaisAvulsasItensDetalhe::verifica_situacao(const std::string& situacao_icms,
                                                           const std::string& /*situacao_ipi*/,
                                                           const std::string& situacao_pis) {
  // Applies the situations to the form: the fields a situation allows are enabled, and those it
  // refuses are locked and mostly written as zero, so no amount from a former situation stays on
  // the item. The blocks run in order and a later one may change the state of a field set earlier,
  // as with DBEdit21 in a transfer.
  const SituacaoTributariaICMS icms = LeSituacaoTributariaICMS(situacao_icms);
  if (icms.diferimento != 1) {
    grava("ICMS_DIFERIDO", 0);
    Habilita(DBEditdiferido, false);
  } else {
    Habilita(DBEditdiferido, true);
    // The group's percentage fills in for a zero only, so a deferral already typed by the user
    // survives. vicmsDiferidoGrupoICMS comes from exitProduto, which therefore has to run before
    // this method when the CST changes.
    if (valor("ICMS_DIFERIDO") == 0) grava("ICMS_DIFERIDO", vicmsDiferidoGrupoICMS);
  }
  V_CodigoTipoTributacao = icms.codigoTipoTributacao;
  V_Diferimento = icms.diferimento;
  V_CodigoTipoReducao = icms.codigoTipoReducao;
  V_CodigoSituacaoTributaria = situacao_icms;

  // A category with no value for NOTA_COMPLEMENTO counts as an ordinary note; the flag is used
  // further down to open the ICMS modality and base.
  const Variant complemento = BuscaValor("korva_ven.categoria_pedido", "NOTA_COMPLEMENTO",
                                         "SEQUENCIAL_CATEGORIA_PEDIDO", "",
                                         nota().FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value());
  const bool notaComplemento = !VarIsNull(complemento) && complemento.AsDouble() == 1;
  const int tipoPis = TipoTributacaoPisCofins(situacao_pis);

  // PIS/COFINS: types 1 and 3 have rates.
  const bool aliquotasPisCofins = tipoPis == 1 || tipoPis == 3;
  Habilita(DBEdit32, aliquotasPisCofins, clBtnFace);
  Habilita(DBEdit35, aliquotasPisCofins, clBtnFace);
  // The rates are cleared along with the values, otherwise a later exit from a base field could
  // bring the tax back from the old rate. The bases are left as they are.
  if (!aliquotasPisCofins)
    for (const char* campo : {"VALOR_PIS_NFE", "VALOR_COFINS_NFE", "ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS"})
      grava(campo, 0);

  // The revenue nature, unless the situation refuses one.
  const bool natureza = detalhe_.obrigaNaturezaReceitaNTributada(situacao_pis) != "N";
  // A refused nature loses its id, code and description together, since the three describe the
  // same record.
  Habilita(edtNaturezaReceita, natureza);
  Habilita(btnNaturezaReceita, natureza);
  if (!natureza)
    for (const char* campo : {"ID_NATUREZA_RECEITA_PIS_COFINS", "CODIGO_NATUREZA_RECEITA", "DESCRICAO_NATUREZA_RECEITA_PC"})
      escreve(campo, Variant::Null());

  // ICMS rate and reduction.
  const bool tributado = icms.codigoTipoTributacao == 1;
  const bool transferencia = detalhe_.NFE_transferencia_icms == 1;
  if (tributado) {
    Habilita(DBEdit21, true, clInactiveBorder);
    // The reduction is open only when the situation has a reduction type. exitProduto reads this
    // enabled state to decide whether it may fill in the group's reduction.
    Habilita(DBEdit30, icms.codigoTipoReducao != 0, clInactiveBorder);
  } else {
    Habilita(DBEdit21, false, clInactiveBorder);
    Habilita(DBEdit30, false, clInactiveBorder);
    // In an ICMS transfer a positive rate is kept although the situation is not taxed. This
    // matters when the PIS/COFINS or IPI exit calls here; DBEdit47Exit has already zeroed the
    // rate, so after a CST change the fields are cleared.
    if (!(transferencia && valor("ALIQUOTA_ICMS_NFE") > 0)) {
      for (const char* campo : {"ALIQUOTA_ICMS_NFE", "VALOR_ICMS_NFE", "REDUCAO_BASE_ICMS"}) grava(campo, 0);
      // The remembered values are reset with the fields. DBEdit30Exit compares against
      // old_reducao_base_icms, and a stale 10 there would make a newly typed 10 look unchanged and
      // skip the recalculation.
      old_aliquota_desoneracao = 0;
      old_reducao_base_icms = 0;
    }
  }

  // ICMS ST.
  const auto habilitaST = [this](bool habilita) {
    // The casts give the list a single element type, as the controls are of different classes.
    for (TControl* c : {static_cast<TControl*>(DBEdit41), static_cast<TControl*>(DBRadioGroupModalidadeST),
                        static_cast<TControl*>(DBEdit22), static_cast<TControl*>(DBEdit43)})
      Habilita(c, habilita, clInactiveBorder);
  };
  if (icms.substituicaoTributaria == 1) {
    // An item without an ST modality starts with the one of its own ICMS; a modality already
    // chosen is not replaced.
    if (item().FieldByName("MODALIDADE_ICMS_ST").IsNull())
      escreve("MODALIDADE_ICMS_ST", item().FieldByName("MODALIDADE_ICMS").Value());
    if (tributado) {
      habilitaST(true);
      Habilita(DBEdit42, icms.codigoTipoReducao != 0, clInactiveBorder);
      // Without a reduction type the ST reduction must be 0, because DBEdit41Exit takes it off the
      // base whatever the state of its field.
      if (icms.codigoTipoReducao == 0) grava("REDUCAO_BASE_ICMS_ST", 0);
    } else {
      habilitaST(false);
      Habilita(DBEdit42, false, clInactiveBorder);
      // The situation has ST but its own ICMS is not of the taxed type: rate, reduction and value
      // go to zero, while BASE_CALCULO_ICMS_ST is kept. Without ST, in the branch below, the base
      // is cleared too.
      for (const char* campo : {"ALIQUOTA_ICMS_ST", "REDUCAO_BASE_ICMS_ST", "VALOR_ICMS_ST"}) grava(campo, 0);
    }
  } else {
    habilitaST(false);
    Habilita(DBEdit42, false, clInactiveBorder);
    for (const char* campo : {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "REDUCAO_BASE_ICMS_ST", "VALOR_ICMS_ST"})
      grava(campo, 0);
  }

  // ICMS base and value.
  const std::string cst = Trim(situacao_icms);
  // Both spellings of the code are accepted, with and without the leading origin digit. In a
  // transfer this reopens the rate field, DBEdit21, which the untaxed branch above may have
  // locked.
  if (transferencia && (cst == "090" || cst == "90")) {
    for (TControl* c : {static_cast<TControl*>(DBEdit19), static_cast<TControl*>(DBEdit21),
                        static_cast<TControl*>(DBEdit20)})
      Habilita(c, true);
  } else if (notaComplemento) {
    // On a complementary note the base and its modality are typed by hand; the value opens only
    // when the situation is taxed.
    Habilita(DBRadioGroupModalidadeICMS, true);
    Habilita(DBEdit19, true);
    Habilita(DBEdit20, tributado, clBtnFace);
  } else {
    for (TControl* c : {static_cast<TControl*>(DBRadioGroupModalidadeICMS), static_cast<TControl*>(DBEdit19),
                        static_cast<TControl*>(DBEdit20)})
      Habilita(c, false, clBtnFace);
  }

  // Runs last so that the monophasic rules have the final say over the field states chosen above.
  // They receive the last two characters of the CST: "061" gives "61", and a text shorter than two
  // characters goes as it is.
  if (CaminhoMonofasico()) HabilitaCamposMonofasicos(cst.size() >= 2 ? cst.substr(cst.size() - 2) : cst);
}

// --- the ICMS group ---

void TF_NotasFiscaisAvulsasItensDetalhe::exitProduto(bool assumeValores) {
  // Finds the ICMS group's rule for the product, the client's region and the note's category. With
  // assumeValores the item takes the rule's CST, rate and reduction; without it the item keeps its
  // own, and the main result is the group's deferral, left in vicmsDiferidoGrupoICMS for
  // verifica_situacao.
  if (!Editando()) return;
  const Variant uf =
      BuscaValor("korva_fin.Cliente", "uf", "codigo_cliente", "", nota().FieldByName("CODIGO_CLIENTE").Value());
  // The rule is chosen by destination region, reached in two steps: client to state, then state to
  // region. An unknown region is searched as an empty text.
  const Variant regiao = BuscaValor("korva_mat.estado", "CODIGO_REGIAO_UF", "UF", "", uf);

  data::Query cliente;
  cliente.SQL.SetText(kSqlFlagsCliente);
  cliente.ParamByName("CODIGO_CLIENTE").SetValue(nota().FieldByName("CODIGO_CLIENTE").Value());
  cliente.Open();
  // A client that is not found is treated as neither Simples Nacional nor final consumer, which
  // leads to the general columns of the rule.
  const int simples = cliente.IsEmpty() ? 0 : cliente.FieldByName("SIMPLES_NACIONAL").AsInteger();
  const int consumidor = cliente.IsEmpty() ? 0 : cliente.FieldByName("CONSUMIDOR_FINAL").AsInteger();

  data::Query grupo;
  grupo.SQL.SetText(kSqlGrupoIcms);
  grupo.ParamByName("CODIGO_PRODUTO").SetValue(item().FieldByName("CODIGO_PRODUTO").Value());
  grupo.ParamByName("DESTINO").SetAsString(VarIsNull(regiao) ? std::string() : regiao.AsString());
  grupo.ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(nota().FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value());
  grupo.Open();
  // With no rule for this combination the item stays as it was.
  if (grupo.IsEmpty()) return;
  const int excecao = grupo.FieldByName("POSSUI_EXCEC_SIMPLES_NACIONAL").AsInteger();
  const auto opcional = [&grupo](const char* campo) { return Opcional(grupo.FieldByName(campo)); };
  // The CST, the rate and the reduction by the same three cases.
  std::string cst = grupo.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString();
  // The Simples column needs both the client's flag and the rule's exception. A Simples client
  // without the exception can still fall to the consumer CST: simples 1, excecao 0 and consumidor
  // 1 give CST_CONSUMIDOR_FINAL when it is filled in, and the general CST when it is NULL.
  if (simples == 1 && excecao == 1)
    cst = grupo.FieldByName("CST_SIMPLES_NACIONAL").AsString();
  else if (consumidor == 1 && !grupo.FieldByName("CST_CONSUMIDOR_FINAL").IsNull())
    cst = grupo.FieldByName("CST_CONSUMIDOR_FINAL").AsString();
  // The same formula serves the rate and the reduction, since what it does here is pick among the
  // general, Simples and consumer values; the order inside the braces has to stay general,
  // Simples, consumer.
  const double aliquota = ReducaoGrupoIcms(simples, consumidor, excecao,
                                           {opcional("ALIQUOTA"), opcional("ALIQUOTA_SIMPLES_NACIONAL"),
                                            opcional("ALIQUOTA_CONSUMIDOR_FINAL")});
  const double reducao = ReducaoGrupoIcms(simples, consumidor, excecao,
                                          {opcional("REDUCAO"), opcional("REDUCAO_SIMPLES_NACIONAL"),
                                           opcional("REDUCAO_CONSUMIDOR_FINAL")});
  if (assumeValores) {
    escreve("CODIGO_SITUACAO_TRIBUTARIA", Variant(cst));
    grava("ICMS", aliquota);
    grava("REDUCAO_BASE_ICMS", reducao);
    habilitarDIFAL();
  }
  // Refreshed in both modes, as verifica_situacao offers this percentage whenever the new
  // situation allows a deferral and the item has none.
  vicmsDiferidoGrupoICMS = DiferimentoGrupoIcms(simples, consumidor, excecao,
                                                {opcional("ICMS_DIFERIDO"), opcional("ICMS_DIFERIDO_SIMPLES_NACIONAL"),
                                                 opcional("ICMS_DIFERIDO_CONSUMIDOR_FINAL")});
  // Depends on DBEdit30 having been enabled or locked for the current CST. That is why
  // DBEdit47Exit calls this method again after verifica_situacao: the first call still sees the
  // state left by the former situation. A reduction already on the item is not overwritten.
  if (!assumeValores && V_PossuiResolucaoSefaz_33 == 1 && valor("REDUCAO_BASE_ICMS") == 0 && reducao > 0 &&
      DBEdit30->Enabled)
    grava("REDUCAO_BASE_ICMS", reducao);
}

// --- the ICMS situation ---

void TF_NotasFiscaisAvulsasItensDetalhe::ValidaTrocaSituacaoMonofasica() {
  // Compares the monophasic state the line came with against that of the CST now typed. A null
  // message means the change is allowed; otherwise the focus returns to the CST and Abort raises
  // the silent exception, so nothing after this call runs in DBEdit47Exit.
  const char* mensagem = MensagemTrocaMonofasica(V_SituacaoTributariaIcmsOrigemMonofasica, CSTMonofasicoDaLinha());
  if (mensagem == nullptr) return;
  MessageDlg(mensagem, mtInformation, {mbOK});
  Foca(DBEdit47);
  Abort();
}

void TF_NotasFiscaisAvulsasItensDetalhe::DBEdit47Enter(TObject* /*Sender*/) {
  // Kept so that leaving the field with the same code does not recalculate the item.
  situacaoTributariaICMSAnterior = texto("CODIGO_SITUACAO_TRIBUTARIA");
}

void TF_NotasFiscaisAvulsasItensDetalhe::DBEdit47Exit(TObject* /*Sender*/) {
  // The guard comes before the comparison and before any write, so a refused change leaves the
  // other fields of the item alone.
  ValidaTrocaSituacaoMonofasica();
  const std::string cst = texto("CODIGO_SITUACAO_TRIBUTARIA");
  if (cst == situacaoTributariaICMSAnterior) return;
  if (Editando()) {
    const Variant descricao =
        BuscaValor("korva_fis.Situacao_Tributaria", "Descricao", "Codigo_Situacao_Tributaria", "", Variant(cst));
    escreve("DESCRICAO_SITUACAO_TRIBUTARIA", descricao);
    if (VarIsNull(descricao) || descricao.AsString().empty()) {
      // A warning only: the exit goes on with an empty description.
      MessageDlg("É necessário informar a situação tributária do ICMS!", mtError, {mbOK});
      Foca(DBEdit47);
    }
  }
  // First pass: loads the group's deferral for verifica_situacao without taking the rule's CST or
  // rate.
  exitProduto(false);
  if (detalhe_.NFE_transferencia_icms == 1) {
    // Zeroed before verifica_situacao, whose transfer exception would otherwise keep the rate of
    // the former CST.
    grava("ALIQUOTA_ICMS_NFE", 0);
    grava("VALOR_ICMS_NFE", 0);
  }
  verifica_situacao(cst, texto("SITUACAO_TRIBUTARIA_IPI"), texto("SITUACAO_TRIBUTARIA_PIS"));
  // Second pass, now that the reduction field has the state of the new CST.
  if (V_PossuiResolucaoSefaz_33 == 1) exitProduto(false);
  CalculaDesoneracaoICMS();
  // From here on the new code is the reference, so a second exit, as after SpeedButton8Click has
  // called this handler itself, stops at the comparison above.
  situacaoTributariaICMSAnterior = cst;
  // Outside the monophasic regime the ordinary base comes back from Old_BaseCalculoICMS and the
  // monophasic quantities, rates and values are cleared and locked. A monophasic product whose
  // panel is hidden takes neither branch.
  if (!TipoProduto() || !CSTMonofasicoDaLinha()) {
    grava("BASE_CALCULO_ICMS", Old_BaseCalculoICMS);
    for (const char* campo : {"QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "QBCMONORET", "ADREMICMSRET",
                              "VICMSMONORET", "VICMSMONOOP", "VICMSMONODIF"})
      grava(campo, 0);
    grava("MOTREDADREM", 9);
    Habilita(edtAliquotaDesoneracao, true);
    Habilita(edtValorDesoneracao, true);
    for (TDBEdit* edit : {BEdt_qBCMonoReten, BEdt_adRemICMSReten, Edt_vICMSMonoReten, Edt_qBCMonoRet,
                          Edt_adRemICMSRet, Edt_vICMSMonoRet})
      Habilita(edit, false);
  } else if (Pn_TributacaoMonofasica->Visible) {
    // The rule is loaded first so that the calculation works with the values of the new CST.
    CarregaRegraMonofasica();
    CalculaICMSMonofasico();
  }
  LegendasICMS();
}

void TF_NotasFiscaisAvulsasItensDetalhe::SpeedButton8Click(TObject* /*Sender*/) {
  // Moving the focus first lets DBEdit47Enter record the old code before the chosen one is
  // written; otherwise the exit could compare the new code with itself.
  Foca(DBEdit47);
  // The first number follows the position of the code in the SELECT: 2 here, and 1 in
  // btnNaturezaReceitaClick, where the code is listed first.
  const Variant codigo = F_PesquisaGlobal5->Open(
      "SELECT /*PRG# 6752*/ DESCRICAO \"Descrição\", CODIGO_SITUACAO_TRIBUTARIA \"Situação Tributária\" "
      "FROM korva_fis.SITUACAO_TRIBUTARIA",
      2, 2, 1, pgWordSearch);
  if (codigo.IsNull()) return;
  escreve("CODIGO_SITUACAO_TRIBUTARIA", Variant(codigo.AsString()));
  // Writing the field from code does not raise its exit event, so the handler is called directly
  // to apply the situation.
  DBEdit47Exit(SpeedButton8);
}

// --- ICMS and ST values ---

void TF_NotasFiscaisAvulsasItensDetalhe::calculaICMS() {
  // Writes the full tax and then takes off the deferred share: a base of 1000 at 18 with 50
  // deferred gives 180, then 90. An item that is not in dsEdit is left untouched.
  if (item().State() != data::dsEdit) return;
  grava("VALOR_ICMS_NFE", valor("BASE_CALCULO_ICMS") * valor("ALIQUOTA_ICMS_NFE") / 100);
  grava("VALOR_ICMS_NFE", valor("VALOR_ICMS_NFE") * (1 - valor("ICMS_DIFERIDO") / 100));
}

void TF_NotasFiscaisAvulsasItensDetalhe::DBEdit19Exit(TObject* /*Sender*/) { calculaICMS(); }

void TF_NotasFiscaisAvulsasItensDetalhe::DBEdit21Exit(TObject* /*Sender*/) {
  if (TipoProduto() && CaminhoMonofasico())
    CalculaICMSMonofasico();
  else
    calculaICMS();
}

void TF_NotasFiscaisAvulsasItensDetalhe::DBEditdiferidoExit(TObject* /*Sender*/) {
  // A deferral changes the monophasic value by a different calculation, so the ordinary formula is
  // used only off that path.
  if (CaminhoMonofasico())
    CalculaICMSMonofasico();
  else
    calculaICMS();
}

void TF_NotasFiscaisAvulsasItensDetalhe::DBEdit30Enter(TObject* /*Sender*/) {
  // A negative reduction is remembered as 0, so leaving the field with it still counts as a
  // change.
  old_reducao_base_icms = Positivo(valor("REDUCAO_BASE_ICMS"));
}

void TF_NotasFiscaisAvulsasItensDetalhe::DBEdit30Exit(TObject* /*Sender*/) {
  const double reducao = valor("REDUCAO_BASE_ICMS");
  // Recalculates only on a real change, because merely passing through the field should not
  // replace values already on the item.
  if (reducao == old_reducao_base_icms) return;
  if (CaminhoMonofasico())
    CalculaICMSMonofasico();
  else
    CalculaDesoneracaoICMS();
  old_reducao_base_icms = reducao;
}

void TF_NotasFiscaisAvulsasItensDetalhe::DBEdit41Exit(TObject* /*Sender*/) {
  const double aliquota = valor("ALIQUOTA_ICMS_ST");
  // With no ST rate the value on the item is kept rather than recalculated.
  if (aliquota <= 0) return;
  const double base = valor("BASE_CALCULO_ICMS_ST");
  // The reduced base is taxed and the item's own ICMS is taken off: base 1000, reduction 10, rate
  // 18 and own ICMS 100 give 900 * 18 / 100 - 100 = 62. VALOR_ICMS_NFE must therefore be up to
  // date before this runs.
  grava("VALOR_ICMS_ST",
        (base - valor("REDUCAO_BASE_ICMS_ST") * base / 100) * aliquota / 100 - valor("VALOR_ICMS_NFE"));
}

// --- PIS/COFINS and the revenue nature ---

void TF_NotasFiscaisAvulsasItensDetalhe::DBEdit29Enter(TObject* /*Sender*/) {
  situacaoTributariaPISCOFINSAnterior = texto("SITUACAO_TRIBUTARIA_PIS");
}

void TF_NotasFiscaisAvulsasItensDetalhe::DBEdit29Exit(TObject* /*Sender*/) {
  const std::string pis = texto("SITUACAO_TRIBUTARIA_PIS");
  if (pis == situacaoTributariaPISCOFINSAnterior) return;
  escreve("DESCRICAO_SITUACAO_PIS", BuscaValor("korva_fis.Situacao_Tributaria_pis_cofins", "Descricao",
                                               "Codigo_Situacao_pis_cofins", "", Variant(pis)));
  // COFINS takes the same situation as PIS, so the user types it once.
  escreve("SITUACAO_TRIBUTARIA_COFINS", Variant(pis));
  // The text just read is passed on, and the rates, values and revenue nature follow the new
  // situation.
  verifica_situacao(texto("CODIGO_SITUACAO_TRIBUTARIA"), texto("SITUACAO_TRIBUTARIA_IPI"), pis);
}

void TF_NotasFiscaisAvulsasItensDetalhe::b_situacao_pisClick(TObject* /*Sender*/) {
  Foca(DBEdit29);
  data::Query& pesquisa = F_PesquisaGlobal->Query;
  // The search form's query is an object shared through F_PesquisaGlobal, so the old text is
  // cleared before new lines are added.
  pesquisa.SQL.Clear();
  pesquisa.SQL.Add("SELECT /*PRG# 4489*/ DESCRICAO \"Descrição\", CODIGO_SITUACAO_PIS_COFINS \"Situação Tributária\"");
  pesquisa.SQL.Add("FROM korva_fis.SITUACAO_TRIBUTARIA_PIS_COFINS");
  pesquisa.SQL.Add("WHERE OPERACAO = 'S'");
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = false;
  const Variant codigo = F_PesquisaGlobal->Open();
  // A null result means nothing was chosen, and the item keeps its situation.
  if (codigo.IsNull()) return;
  escreve("SITUACAO_TRIBUTARIA_PIS", Variant(codigo.AsString()));
  DBEdit29Exit(b_situacao_pis);
}

void TF_NotasFiscaisAvulsasItensDetalhe::DBEdit31Exit(TObject* /*Sender*/) {
  // PIS and COFINS share the same helpers, one for a changed base and one for a changed rate; the
  // field names go in the order base, rate, value.
  ValorPelaBase(item(), "BASE_CALCULO_PIS", "ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE");
}

void TF_NotasFiscaisAvulsasItensDetalhe::DBEdit32Exit(TObject* /*Sender*/) {
  ValorPelaAliquota(item(), "BASE_CALCULO_PIS", "ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE");
}

void TF_NotasFiscaisAvulsasItensDetalhe::DBEdit6Exit(TObject* /*Sender*/) {
  ValorPelaBase(item(), "BASE_CALCULO_COFINS", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE");
}

void TF_NotasFiscaisAvulsasItensDetalhe::DBEdit35Exit(TObject* /*Sender*/) {
  ValorPelaAliquota(item(), "BASE_CALCULO_COFINS", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE");
}

void TF_NotasFiscaisAvulsasItensDetalhe::edtNaturezaReceitaExit(TObject* /*Sender*/) {
  BuscaNaturezaReceita(item());
}

void TF_NotasFiscaisAvulsasItensDetalhe::btnNaturezaReceitaClick(TObject* /*Sender*/) {
  Foca(edtNaturezaReceita);
  // The situation is the item's own text, bound as a value of the statement.
  const Variant codigo = F_PesquisaGlobal5->Open(
      "SELECT /*PRG# 4489*/ CODIGO_NATUREZA_RECEITA \"Código\", DESCRICAO \"Descrição\" "
      "FROM korva_fis.NATUREZA_RECEITA_PIS_COFINS WHERE CODIGO_SITUACAO_PIS_COFINS = :SITUACAO",
      1, 2, 1, pgWordSearch, "", {{"SITUACAO", Variant(texto("SITUACAO_TRIBUTARIA_PIS"))}});
  if (codigo.IsNull()) return;
  escreve("CODIGO_NATUREZA_RECEITA", Variant(codigo.AsString()));
  // The exit handler completes the nature from the code just written, as if the user had typed it.
  edtNaturezaReceitaExit(btnNaturezaReceita);
}

// --- the IPI situation (locked on this form) ---

void TF_NotasFiscaisAvulsasItensDetalhe::DBEdit8Enter(TObject* /*Sender*/) {
  situacaoTributariaIPIAnterior = texto("SITUACAO_TRIBUTARIA_IPI");
}

void TF_NotasFiscaisAvulsasItensDetalhe::DBEdit8Exit(TObject* /*Sender*/) {
  const std::string ipi = texto("SITUACAO_TRIBUTARIA_IPI");
  // Besides an unchanged code, an item that is not being edited also stops here, before anything
  // is written.
  if (ipi == situacaoTributariaIPIAnterior || !Editando()) return;
  const Variant descricao =
      BuscaValor("korva_fis.Situacao_Tributaria_ipi", "Descricao", "Codigo_Situacao_ipi", "", Variant(ipi));
  escreve("DESCRICAO_SITUACAO_IPI", descricao);
  // The message does not end the exit: the focus goes back to the field, but the situations are
  // still applied below.
  if (VarIsNull(descricao) || descricao.AsString().empty()) {
    MessageDlg("É necessário informar a situação tributária do IPI!", mtError, {mbOK});
    Foca(DBEdit8);
  }
  verifica_situacao(texto("CODIGO_SITUACAO_TRIBUTARIA"), ipi, texto("SITUACAO_TRIBUTARIA_PIS"));
}

void TF_NotasFiscaisAvulsasItensDetalhe::b_situacao_ipiClick(TObject* /*Sender*/) {
  Foca(DBEdit8);
  const Variant codigo = F_PesquisaGlobal5->Open(
      "SELECT /*PRG# 6752*/ DESCRICAO \"Descrição\", CODIGO_SITUACAO_IPI \"Situação Tributária\" "
      "FROM korva_fis.SITUACAO_TRIBUTARIA_IPI ORDER BY CODIGO_SITUACAO_IPI",
      2, 2, 1, pgWordSearch);
  if (codigo.IsNull()) return;
  escreve("SITUACAO_TRIBUTARIA_IPI", Variant(codigo.AsString()));
  DBEdit8Exit(b_situacao_ipi);
}

}  // namespace korva::notes
