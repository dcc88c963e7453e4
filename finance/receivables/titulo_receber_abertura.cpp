// The receivable detail's opening: what it loads and shows for the list's current row, which
// fields the row's situation locks, the whole-form block of the collection-parameters consult
// mode and the card-payment lock of the boleto buttons.
#include "finance/receivables/f_titulo_receber_novo.h"
#include "finance/receivables/f_titulo_receber_novo_detalhe.h"
#include "finance/receivables/telas_abertas.h"
#include "frame/forms/habilita_controles.h"
#include "frame/korva_lookups.h"
#include "platform/base/text.h"
#include "platform/data/query.h"

namespace korva::finance {

namespace {

// A null or empty value counts as 0, so a comparison such as "> 0" or "!= 0" treats a missing
// value and a zero alike.
double Numero(const Variant& value) { return value.IsNullOrEmpty() ? 0.0 : value.AsDouble(); }

// A flag that is not configured reads as 0, which the callers below take as switched off.
int Config(const char* coluna) {
  const Variant valor = ValorConfig(coluna);
  return valor.IsNullOrEmpty() ? 0 : valor.AsInteger();
}

// Changes Enabled only. Editavel goes through AlteraModoEdicao instead, so a field closed by one
// of the two is not opened by the other.
void Habilita(std::initializer_list<TControl*> controles, bool habilitado) {
  for (TControl* controle : controles) controle->Enabled = habilitado;
}

void Editavel(std::initializer_list<TWinControl*> campos, bool editavel) {
  for (TWinControl* campo : campos) AlteraModoEdicao(campo, editavel);
}

}  // namespace

// The flag is read through the pointer at every call, so a change made by the wizard while the
// detail is open is seen at once.
bool TF_Titulo_Receber_Novo_Detalhe::ModoDevolucao() const {
  const bool* devolucao = Telas().TituloDevolucao;
  return devolucao != nullptr && *devolucao;
}

// The order matters. The lookups and child queries come first, then BloqueiaCamposSituacao sets
// the general locks, and the special cases after it override single fields. The consult-mode block
// and the card lock come near the end, so that no earlier step reopens what they close. Most steps
// that enable a field first check that the list is not in consult mode.
void TF_Titulo_Receber_Novo_Detalhe::FormShow(TObject* Sender) {
  PesquisarConta = false;
  mora = 0;
  multa = 0;
  plano_contas_unificado = Config("plano_contas_unificado");
  nUtilizaEmpresaLocal = Config("utiliza_empresa_local");
  AjustaRotuloEmpenho();
  data::Query& titulo = Titulo();
  // The query is closed before its parameter changes and then opened again, so a later showing
  // reads the new current row and not the previous one. Q_Parametros and Q_ParametrosVenda follow
  // the same pattern with the row's company.
  Q_Documento.Close();
  Q_Documento.ParamByName("Sequencial").SetValue(titulo.FieldByName("CHAVE").Value());
  Q_Documento.Open();
  Q_Parametros.Close();
  Q_Parametros.ParamByName("CODIGO_EMPRESA").SetValue(titulo.FieldByName("CODIGO_EMPRESA").Value());
  Q_Parametros.Open();
  // Without a default collection species the emission date is the movement date (kept so by
  // later showings).
  if (Q_Parametros.FieldByName("codigo_especie_cobranca").AsFloat() == 0) LabelEmissao->Caption = "Movimento";
  // While a boleto is printed from the receivables screen, the base form's showing is skipped, and
  // so is the focus step further down.
  if (!ImpressaoBoletoPelaTelaTituloReceber) TF_DetailGrid2::FormShow(Sender);
  MainTable = &Titulo();
  // The account check needs a stored row with an account, and runs only under the unified chart of
  // accounts.
  if (titulo.State() != data::dsInsert && plano_contas_unificado == 1 && !titulo.FieldByName("CODIGO_EMPENHO").IsNull())
    verifica_conta_contabil(titulo.FieldByName("CODIGO_EMPENHO").AsFloat());
  // Shown only for a row that has a correspondent account.
  PanelBancoCorrespondente->Visible = !titulo.FieldByName("SEQ_CONTA_CORRESPONDENTE").IsNull();
  ReabreBaixa();
  ReabreBordero();
  ReabreInstrucao();
  ReabreObservacao();
  // The tab needs a configured code above zero; a missing one reads as 0 and hides it.
  TabSheet3->TabVisible = Numero(ValorConfig("codigo_cooperativa")) > 0;
  ReabreResumo();
  // A row without a customer skips the lookup, and the label then ends up blank instead of keeping
  // the previous row's number.
  const Variant cgc = titulo.FieldByName("CODIGO_CLIENTE").IsNull()
                          ? Variant::Null()
                          : BuscaValor("korva_fin.cliente", "cgc", "codigo_cliente", "",
                                       titulo.FieldByName("CODIGO_CLIENTE").Value());
  LabelCnpj->Caption = cgc.IsNullOrEmpty() ? std::string() : cgc.AsString();
  PageControl1->SetActivePage(TabSheet1);
  // The exit and enter handlers are called directly, as if the user had passed through the fields,
  // because no real focus change happens while the form opens.
  if (!titulo.FieldByName("CODIGO_EMPENHO").IsNull()) DBEditEmpenhoExit(DBEditEmpenho);
  DBEditBancoEnter(DBEditBanco);
  DBEditBancoExit(DBEditBanco);
  DBEditEmpresaExit(DBEditEmpresa);
  ExibeLucrosPerdas();
  // An instruction that changed the discount keeps it locked.
  HabilitaDesconto(!ExisteInstrucaoCampo("T"));
  AjustaDataDesconto();
  // Must come before the special cases below: they refine its result, and the currency index step
  // reads the state it leaves in B_PesquisaIndice.
  BloqueiaCamposSituacao();

  const bool consulta = lista_.consulta;
  const std::string origem = titulo.FieldByName("ORIGEM").AsString();
  // A collection through a bank brings its bank, unless a correspondent collects it.
  if (origem == "D" && !titulo.FieldByName("ID_ESPECIE_COBRANCA").IsNull()) {
    const Variant tipo = BuscaValor("korva_fin.especie_cobranca", "tipo", "id_especie_cobranca", "",
                                    titulo.FieldByName("ID_ESPECIE_COBRANCA").Value());
    // Type "CO" with no correspondent on the row closes the bank field and its search button. Any
    // other combination opens them, except in consult mode.
    if (!tipo.IsNullOrEmpty() && tipo.AsString() == "CO" && titulo.FieldByName("BANCO_CORRESPONDENTE").IsNull()) {
      Habilita({DBEditBanco, B_PesquisaBanco}, false);
    } else if (!consulta) {
      Habilita({DBEditBanco, B_PesquisaBanco}, true);
    }
  }
  gerou_parcela = 0;
  gerou_abatimento_integral = 0;
  // Under the third billing method a receivable integrated from the outside system may be
  // renumbered.
  const Variant metodo = ValorConfig("calculo_faturamento");
  // The setting is compared in upper case, so its spelling in the configuration may vary. A new
  // row is skipped because the test below reads stored columns.
  if (!metodo.IsNullOrEmpty() && UpperCase(metodo.AsString()) == "METODO_C" && titulo.State() != data::dsInsert) {
    const Variant chave = titulo.FieldByName("CHAVE").Value();
    // Reads one column of the stored receivable by its key, so the decision rests on what the
    // table holds and not on edits pending in the dataset.
    const auto coluna = [&chave](const char* nome) {
      return BuscaValor("korva_fin.titulo_receber", nome, "sequencial_titulo_receber", "", chave);
    };
    const Variant recno = coluna("numero_recno_dataflex");
    const Variant integracao = coluna("data_integracao");
    const Variant origemGravada = coluna("origem");
    // A record number alone is enough. Without one, both an integration date and the stored origin
    // "F" are needed: a date with origin "D" does not count as integrated.
    const bool integrado = !recno.IsNullOrEmpty() || (!integracao.IsNullOrEmpty() && !origemGravada.IsNullOrEmpty() &&
                                                      origemGravada.AsString() == "F");
    if (integrado && !consulta) {
      // Both settings are needed: the invoiced lock has closed the number through
      // AlteraModoEdicao, and Enabled is a separate switch.
      DBEditNumero->Enabled = true;
      AlteraModoEdicao(DBEditNumero, true);
    }
  }
  // A miscellaneous receivable names its emitter where the tenant uses emitters.
  if (RG_Origem->ItemIndex() == 0) {
    // A missing setting counts as 0, so the emitter is closed and greyed unless the tenant has
    // switched it on.
    if (Config("utiliza_emitente_titulo") == 0) {
      Habilita({DBEditEmitente, B_PesquisaEmitente}, false);
      DBEditEmitente->Color = clBtnFace;
    } else if (!consulta) {
      Habilita({DBEditEmitente, B_PesquisaEmitente}, true);
      DBEditEmitente->Color = clWindow;
    }
  }
  ExibeContaCorrente();
  ExibeCotacaoDia();
  // The currency index cannot change once something was received.
  if (B_PesquisaIndice->Enabled) {
    // Any row of the settlement history counts, including an invoice settlement that still awaits
    // approval and a bare write-off. ReabreBaixa must therefore have run first.
    const bool recebido = Q_Baixa.Active() && !Q_Baixa.IsEmpty();
    if (recebido) {
      Habilita({DBEditIndice, B_PesquisaIndice}, false);
    } else if (!consulta) {
      Habilita({DBEditIndice, B_PesquisaIndice}, true);
    }
  }
  MostraLinhasMoeda();
  DBEditEmpresaExit(DBEditEmpresa);
  // A receivable that reimburses a supplier advance keeps its customer.
  if (titulo.State() == data::dsEdit &&
      !BuscaValor("korva_fin.adiantamento_resarcimento", "sequencial_titulo_receber", "sequencial_titulo_receber", "",
                  titulo.FieldByName("CHAVE").Value())
           .IsNullOrEmpty()) {
    AlteraModoEdicao(DBEditCliente, false);
    B_PesquisaCliente->Enabled = false;
  }
  // Keeps the bank and account as they were on opening, with 0 for none.
  old_banco = Numero(titulo.FieldByName("CODIGO_BANCO").Value());
  old_conta = Numero(titulo.FieldByName("SEQUENCIAL_CONTA_CORRENTE").Value());
  // A new row that is not invoiced can only switch between "Diversos" and "Previsões".
  const bool novo = titulo.State() == data::dsInsert && origem != "F";
  // A new row of origin "D" gets items 0 and 1 enabled and the others disabled. For a stored row,
  // or a new one of origin "F", every item is disabled.
  for (int i = 0; i < RG_Origem->Items.Count(); ++i) RG_Origem->SetItemEnabled(i, novo && i <= 1);
  // An instruction that changed the local company keeps it locked.
  HabilitaEmpresaLocal(!ExisteInstrucaoCampo("L"));
  // Placed after the field locks above, so that the focus skips the fields they closed.
  if (!ImpressaoBoletoPelaTelaTituloReceber) FocaPrimeiroCampo();
  ReabreBoleto();
  ExibeCifraNacional();
  Q_ParametrosVenda.Close();
  Q_ParametrosVenda.ParamByName("codigo_empresa").SetValue(titulo.FieldByName("CODIGO_EMPRESA").Value());
  Q_ParametrosVenda.Open();
  // A receivable of a load list keeps its origin, customer and companies.
  if (Numero(titulo.FieldByName("SEQUENCIAL_ROMANEIO").Value()) != 0) {
    Habilita({RG_Origem, DBEditCliente, B_PesquisaCliente, DBEditEmpresaLocal, B_PesquisaLocal, DBEditEmpresa,
              B_PesquisaEmpresa},
             false);
  }
  HabilitaDataEmissao();
  ConfiguraEnvioAprovacao();
  // A hand-typed miscellaneous receivable out of edition keeps its title fields locked.
  if (titulo.FieldByName("MANUAL").AsInteger() == 1 && origem == "D" &&
      !SituacaoAprovacaoEmEdicao(titulo.FieldByName("SITUACAO_APROVACAO").AsString())) {
    HabilitaCamposTitulo(false);
  } else if (lista_.ConsultaParametrosCobranca) {
    BloqueiaFormulario();
  } else {
    HabilitaBoletoCartao();
  }
  RecolheComissaoTransferida();
}

// The block is repeated on each activation, so controls enabled since the showing are closed
// again.
void TF_Titulo_Receber_Novo_Detalhe::FormActivate(TObject* Sender) {
  TF_DetailGrid2::FormActivate(Sender);
  if (lista_.ConsultaParametrosCobranca) BloqueiaFormulario();
}

// Chooses the locks by state and origin: a new row is fully open, "F" and "M" get the invoiced
// lock, "P" opens all but the customer, and other origins depend on the user's right. In consult
// mode a stored row is left as it is.
void TF_Titulo_Receber_Novo_Detalhe::BloqueiaCamposSituacao() {
  data::Query& titulo = Titulo();
  if (titulo.State() == data::dsInsert) {
    HabilitaCamposTitulo(true);
    return;
  }
  if (lista_.consulta) return;
  const std::string origem = titulo.FieldByName("ORIGEM").AsString();
  if (origem == "F" || origem == "M") {
    HabilitaCamposTitulo(false);
    return;
  }
  const std::initializer_list<TWinControl*> datas = {DBEditEmissao, DBEditVencimentoOriginal, DBEditVencimento};
  if (origem == "P") {
    // A forecast keeps its customer.
    Editavel({DBEditEspecie, DBEditNumero, DBEditRepresentante, DBEditEmpenho, DBEditObjetoCusto, DBEditIndice,
              DBEditValor, DBEditMoraDiaria, DBEditEspecieCobranca},
             true);
    AlteraModoEdicao(DBEditCliente, false);
    B_PesquisaCliente->Enabled = false;
    Editavel(datas, true);
    Habilita({B_PesquisaEspecie, B_PesquisaEspecieCobranca, B_PesquisaRepresentante, B_PesquisaEmpenho,
              B_PesquisaIndice, B_PesquisaObjetoCusto, DBEditIndice},
             true);
    // Comes after the fields are opened, because replication may close the company whatever the
    // origin.
    BloqueiaEmpresaReplicacao();
    return;
  }
  // Any other origin: the user's right to change stored receivables decides.
  data::Query direito;
  direito.Name = "Q_AlterarTitulo";
  direito.SQL.SetText("SELECT /*PRG #4049*/ alterar_titulo FROM korva_rh.funcionario WHERE username = TRIM(USER)");
  direito.Open();
  // A database user with no employee row has no right, the same as a flag other than "1".
  const bool pode = !direito.IsEmpty() && Trim(direito.Fields(0).AsString()) == "1";
  if (pode) {
    Editavel({DBEditEspecie, DBEditNumero, DBEditRepresentante, DBEditCliente, DBEditEmpenho, DBEditObjetoCusto,
              DBEditIndice, DBEditValor, DBEditMoraDiaria, DBEditEspecieCobranca},
             true);
    Editavel(datas, true);
    Habilita({B_PesquisaEspecie, B_PesquisaEspecieCobranca, B_PesquisaRepresentante, B_PesquisaCliente,
              B_PesquisaEmpenho, B_PesquisaIndice, B_PesquisaObjetoCusto, DBEditIndice},
             true);
  } else {
    Editavel({DBEditNumero, DBEditRepresentante, DBEditCliente, DBEditEmpenho, DBEditObjetoCusto, DBEditIndice,
              DBEditValor, DBEditMoraDiaria, DBEditEspecieCobranca},
             false);
    Editavel(datas, false);
    Habilita({B_PesquisaEspecieCobranca, B_PesquisaRepresentante, B_PesquisaCliente, B_PesquisaEmpenho,
              B_PesquisaIndice, B_PesquisaObjetoCusto},
             false);
  }
  BloqueiaEmpresaReplicacao();
}

// Disables every component of the listed kinds, whatever earlier steps decided.
void TF_Titulo_Receber_Novo_Detalhe::BloqueiaFormulario() {
  for (TComponent* componente : ComponentList()) {
    if (dynamic_cast<TDBEdit*>(componente) != nullptr || dynamic_cast<TDBCheckBox*>(componente) != nullptr ||
        dynamic_cast<TSpeedButton*>(componente) != nullptr || dynamic_cast<TEdit*>(componente) != nullptr ||
        dynamic_cast<TComboBox*>(componente) != nullptr || dynamic_cast<TDBMemo*>(componente) != nullptr)
      static_cast<TControl*>(componente)->Enabled = false;
  }
  // These are named one by one, so they are closed whatever their class.
  Habilita({DBEditEmpresaLocal, B_PesquisaLocal, btnEnvia, btnNovoBoleto, btnSubstituirBoleto, btnComplementar},
           false);
  // Comes last because the loop may have disabled the exit button, and the user must still be able
  // to leave.
  B_Sair->Enabled = true;
}

// Without a card authorisation code the boleto buttons keep the state they had.
void TF_Titulo_Receber_Novo_Detalhe::HabilitaBoletoCartao() {
  const Variant autorizacao = BuscaValor("korva_fin.titulo_receber", "supplier_codigo_autorizacao",
                                         "sequencial_titulo_receber", "", Titulo().FieldByName("CHAVE").Value());
  if (autorizacao.IsNullOrEmpty()) return;
  // The whole panel is closed first and two buttons are reopened after it; in the opposite order
  // they would end up disabled.
  HabilitaControles(*PanelBotoesBoleto, false);
  Habilita({btnVisualizaBoleto, btnEnvia}, true);
}

// Tries the fields in the listed order and stops at the first that is writable and can take focus.
// If none qualifies, the focus stays where it is.
void TF_Titulo_Receber_Novo_Detalhe::FocaPrimeiroCampo() {
  for (TWinControl* campo : std::initializer_list<TWinControl*>{
           DBEditEmpresaLocal, DBEditEmpresa, DBEditEspecie, DBEditNumero, DBEditCliente, DBEditEmitente,
           DBEditRepresentante, DBEditEmpenho, DBEditObjetoCusto, DBEditEspecieCobranca, DBEditBanco,
           DBEditNumeroConta, DBEditBancoCorrespondente, DBEditContaCorrespondente, DBEditNotaSaida,
           DBEditEspecieNota, DBEditSerieNota, DBEditIndice, DBEditValor, DBEditMulta, DBEditMoraDiaria}) {
    if (!campo->ReadOnly && campo->CanFocus()) {
      campo->SetFocus();
      return;
    }
  }
}

}  // namespace korva::finance
