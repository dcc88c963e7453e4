// The manual-invoice header's code lookups: each coded field has a search button (F3 in its edit)
// and an exit handler that looks the code up again, shows its description and checks it.
#include <string>

#include "frame/korva_lookups.h"
#include "frame/korva_session_facts.h"
#include "frame/search/pesquisa_global.h"
#include "frame/search/pesquisa_global2.h"
#include "invoicing/nota_avulsa/f_nota_avulsa.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe.h"
#include "invoicing/nota_avulsa/nota_avulsa_pesquisa.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

namespace {

// The position of the columns matters: the caller asks for result 2, the client's code. Clients
// with no row in V_ENTIDADE are not offered.
constexpr const char* kSqlPesquisaCliente = R"(SELECT C.RAZAO_SOCIAL "Razão Social", C.CODIGO_CLIENTE "Código", C.CGC "CNPJ"
  FROM korva_fin.CLIENTE C
 WHERE EXISTS (SELECT 1 FROM korva_ven.V_ENTIDADE E WHERE E.ID_ENTIDADE = C.ID_ENTIDADE)
 ORDER BY C.RAZAO_SOCIAL)";

// The caller supplies :CODIGO_CLIENTE, while :WordSearch is left to the search form, which is
// opened in word mode. The key is the first column, hence result 1 in SpeedButton1Click. Only
// properties of the client's own entity are listed.
constexpr const char* kSqlPesquisaPropriedade = R"(/*PRG #4486*/
SELECT P.ID_PROPRIEDADE_RURAL "Código", P.INSCRICAO "Inscrição", P.NOME "Nome", P.ENDERECO "Endereço"
  FROM korva_ven.V_PROPRIEDADE_RURAL P
 WHERE P.ID_ENTIDADE = (SELECT C.ID_ENTIDADE FROM korva_fin.CLIENTE C WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE)
   AND UPPER(P.NOME) LIKE :WordSearch ESCAPE '\'
 ORDER BY P.ID_PROPRIEDADE_RURAL)";

// A company permission of null or 0 opens the category to all companies. With 1, the note's
// company needs its own row in CATEGORIA_PEDIDO_EMPRESA. Any other value keeps the category out of
// the list.
constexpr const char* kSqlPesquisaCategoria = R"(/*PRG #4486*/
SELECT C.DESCRICAO "Descrição", C.SEQUENCIAL_CATEGORIA_PEDIDO "Número"
  FROM korva_ven.CATEGORIA_PEDIDO C
 WHERE C.PERMITE_NOTA_AVULSA = 1
   AND C.ATIVA = 1
   AND (NVL(C.PERMISSAO_EMPRESA, 0) = 0
        OR (C.PERMISSAO_EMPRESA = 1
            AND EXISTS (SELECT 1 FROM korva_ven.CATEGORIA_PEDIDO_EMPRESA CE
                         WHERE CE.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO
                           AND CE.CODIGO_EMPRESA = :CODIGO_EMPRESA)))
 ORDER BY C.DESCRICAO)";

// Offers the company's orders that already have a romaneio and are not in situation F, C or R,
// newest first. DBEditPedidoExit applies the same company and situation filter to a typed number,
// but has no romaneio condition.
constexpr const char* kSqlPesquisaPedido = R"(/*PRG #4486*/
SELECT P.DATA_EMISSAO "Data Emissão", P.NUMERO_PEDIDO "Número", P.SEQUENCIAL_ROMANEIO "Romaneio"
  FROM korva_ven.PEDIDO P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND P.SEQUENCIAL_ROMANEIO IS NOT NULL
   AND P.SITUACAO NOT IN ('F', 'C', 'R')
 ORDER BY P.DATA_EMISSAO DESC)";

constexpr const char* kSqlPesquisaIndice = R"(/*PRG #4486*/
SELECT DESCRICAO "Descrição", CODIGO_INDICE "Código" FROM korva_fin.INDICE ORDER BY DESCRICAO)";

constexpr const char* kSqlPesquisaCondicao = R"(/*PRG #4486*/
SELECT DESCRICAO "Descrição", CODIGO_CONDICAO_PAGAMENTO "Código" FROM korva_ven.CONDICAO_PAGAMENTO ORDER BY DESCRICAO)";

// DECODE turns the stored type into readable text, and an unlisted type shows as blank. The code
// is the second column, which is the result the button asks for.
constexpr const char* kSqlPesquisaEspecieCobranca = R"(/*PRG #4486*/
SELECT DESCRICAO "Descrição", ID_ESPECIE_COBRANCA "Código",
       DECODE(TIPO, 'CO', 'Cobrança', 'CA', 'Carteira', 'CH', 'Cheque-Pré', 'AV', 'À Vista', '') "Tipo"
  FROM korva_fin.ESPECIE_COBRANCA
 WHERE UPPER(DESCRICAO) LIKE :WordSearch ESCAPE '\'
 ORDER BY DESCRICAO)";

constexpr const char* kSqlPesquisaTransportadora = R"(/*PRG #4486*/
SELECT T.RAZAO_SOCIAL "Razão Social", T.SEQUENCIAL_TRANSPORTADORA "Código"
  FROM korva_ven.TRANSPORTADORA T
 WHERE EXISTS (SELECT 1 FROM korva_ven.V_ENTIDADE E WHERE E.ID_ENTIDADE = T.ID_ENTIDADE)
   AND UPPER(T.RAZAO_SOCIAL) LIKE :WordSearch ESCAPE '\'
 ORDER BY T.RAZAO_SOCIAL)";

// Here the code comes first, so the button asks for result 1, unlike most of the other searches.
constexpr const char* kSqlPesquisaPorto = R"(/*PRG #4486*/
SELECT SEQUENCIAL_PORTO "Código", DESCRICAO "Descrição"
  FROM korva_ven.PORTO
 WHERE UPPER(DESCRICAO) LIKE :WordSearch ESCAPE '\'
 ORDER BY DESCRICAO)";

constexpr const char* kSqlPesquisaAtividade = R"(SELECT CODIGO_ATIVIDADE "Código", DESCRICAO "Descrição"
  FROM korva_mat.CODIGO_ATIVIDADE
 ORDER BY CODIGO_ATIVIDADE)";

std::string Texto(const Variant& valor) { return valor.IsNullOrEmpty() ? std::string() : valor.AsString(); }
// A lookup that finds nothing reads as 0, so a client without an entity reaches EntidadeAtiva as
// 0.
double Numero(const Variant& valor) { return valor.IsNullOrEmpty() ? 0.0 : valor.AsDouble(); }

// An edit that cannot take the focus is passed over, so the search still opens.
void Focaliza(TWinControl* edit) {
  if (edit != nullptr && edit->CanFocus()) edit->SetFocus();
}

}  // namespace

// Runs a search on the shared form and returns the chosen row's value from column resultado,
// counted from 1. Since the form is shared, its SQL, result column and word mode are all set again
// on each call, so nothing is left over from the previous search.
Variant PesquisaGlobal(const std::string& sql, int resultado, bool palavra, const ValoresPesquisaNota& valores) {
  F_PesquisaGlobal->Query.Close();
  F_PesquisaGlobal->Query.SQL.SetText(sql);
  // The parameters are named in the SQL text, so they can be filled only after SetText. A query
  // with :WordSearch must be called with palavra true, as that value is not among these.
  for (const auto& [nome, valor] : valores) F_PesquisaGlobal->Query.ParamByName(nome).SetValue(valor);
  F_PesquisaGlobal->ResultField = resultado;
  F_PesquisaGlobal->WordSearch = palavra;
  return F_PesquisaGlobal->Open();
}

// Writes a field from code, first putting the note in edit if it is only being browsed. A note
// already in edit or insert is left in that state, so what the user has typed stays.
void EscreveNaNota(data::DataSet& nota, const std::string& campo, const Variant& valor) {
  if (nota.State() != data::DataSetState::dsEdit && nota.State() != data::DataSetState::dsInsert) nota.Edit();
  nota.FieldByName(campo).SetValue(valor);
}

namespace {

// The lookup rule: focus the edit, search, and on a choice write the code and run the exit.
void Escolhe(TF_Nota_Avulsa_Detalhe& cabecalho, TDBEdit* edit, const std::string& campo, const Variant& escolhido) {
  // Null means that nothing was chosen: the field keeps its value and the exit handler does not
  // run.
  if (escolhido.IsNull()) return;
  EscreveNaNota(cabecalho.Lista().Q_Nota_Saida, campo, escolhido);
  // Writing the field from code does not make the user leave the edit, so the handler that fills
  // the description and checks the code is called here. It returns early unless the note is being
  // edited, which EscreveNaNota has just ensured. An edit with no handler is accepted.
  if (edit->OnExit) edit->OnExit(edit);
}

}  // namespace

void TF_Nota_Avulsa_Detalhe::b_clienteClick(TObject* /*Sender*/) {
  Focaliza(DBEdit1);
  Escolhe(*this, DBEdit1, "CODIGO_CLIENTE", F_PesquisaGlobal2->Open(kSqlPesquisaCliente, 2, 1, 1, pgWordSearch));
}

// Completes the client's name and state, refuses an inactive client, and decides whether the rural
// property can be seen and filled. It does nothing while the note is only being viewed.
void TF_Nota_Avulsa_Detalhe::DBEdit1Exit(TObject* /*Sender*/) {
  if (!Editando()) return;
  data::Query& nota = Nota();
  // Without a client there is no entity to look up, so the property is disabled before Abort ends
  // the action; after the Abort nothing further would do it.
  if (nota.FieldByName("CODIGO_CLIENTE").IsNull()) {
    propriedadeHabilitada_ = false;
    CondicaoPropriedade();
    Abort();
  }
  const Variant cliente = nota.FieldByName("CODIGO_CLIENTE").Value();
  nota.FieldByName("RAZAO_SOCIAL_CLIENTE")
      .SetValue(BuscaValor("korva_fin.cliente", "RAZAO_SOCIAL", "CODIGO_CLIENTE", "", cliente));
  nota.FieldByName("ESTADO_CLIENTE").SetValue(BuscaValor("korva_fin.cliente", "UF", "CODIGO_CLIENTE", "", cliente));
  const double entidade = Numero(BuscaValor("korva_fin.cliente", "ID_ENTIDADE", "CODIGO_CLIENTE", "", cliente));
  // The active flag belongs to the entity, not to the client, so the client's entity is found
  // first. A result of 0 refuses the client, and the property rules below are not reached.
  if (EntidadeAtiva(entidade) == 0) {
    MessageDlg("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", mtError,
               {mbOK});
    Abort();
  }
  // True when the entity has at least one relationship whose type carries the given code. The key
  // looked up is not used; only its presence counts.
  const auto relacionamento = [&](int tipo) {
    return !BuscaValor("korva_ven.relacionamento_entidade r, korva_ven.tipo_entidade t", "r.ID_RELACIONAMENTO_ENTIDADE",
                       "r.ID_ENTIDADE", "t.ID_TIPO_ENTIDADE = r.ID_TIPO_ENTIDADE AND t.CODIGO = " + std::to_string(tipo),
                       Variant(entidade))
                .IsNullOrEmpty();
  };
  // Two separate answers are worked out: whether the property fields are shown and whether they
  // can be filled. They start as shown but disabled.
  bool habilita = false;
  bool mostra = true;
  // Under METODO_A the fields are shown and relationship 9 enables them. Otherwise the company's
  // line of business decides: "FRIG" and "SOAP" need relationship 5, "AGRI" enables them for any
  // client, and any other hides them. For example, a "FRIG" company and a client without
  // relationship 5 give visible but disabled fields.
  if (Texto(ValorConfig("CALCULO_FATURAMENTO")) == "METODO_A") {
    habilita = relacionamento(9);
  } else {
    const std::string ramo = RamoAtividadeEmpresa(Numero(nota.FieldByName("CODIGO_EMPRESA").Value()));
    if (ramo == "FRIG" || ramo == "SOAP")
      habilita = relacionamento(5);
    else if (ramo == "AGRI")
      habilita = true;
    else
      mostra = false;
  }
  for (TControl* controle : std::initializer_list<TControl*>{LabelPropriedade, DBEdit13, SpeedButton1, DBEditNomePropriedade})
    controle->Visible = mostra;
  // Hidden fields are never enabled. The member keeps the answer for CondicaoPropriedade, which is
  // called after every change to it here.
  propriedadeHabilitada_ = mostra && habilita;
  CondicaoPropriedade();
}

void TF_Nota_Avulsa_Detalhe::SpeedButton1Click(TObject* /*Sender*/) {
  Focaliza(DBEdit13);
  Escolhe(*this, DBEdit13, "ID_PROPRIEDADE_RURAL",
          PesquisaGlobal(kSqlPesquisaPropriedade, 1, true, {{"CODIGO_CLIENTE", Nota().FieldByName("CODIGO_CLIENTE").Value()}}));
}

// Looks the property up by its key together with the client's entity, so a key belonging to
// another client is not found.
void TF_Nota_Avulsa_Detalhe::DBEdit13Exit(TObject* /*Sender*/) {
  data::Query& nota = Nota();
  if (!Editando() || nota.FieldByName("CODIGO_CLIENTE").IsNull()) return;
  const Variant entidade =
      BuscaValor("korva_fin.cliente", "ID_ENTIDADE", "CODIGO_CLIENTE", "", nota.FieldByName("CODIGO_CLIENTE").Value());
  data::Query propriedade("Data_Base");
  propriedade.Name = "Q_PropriedadeCliente";
  propriedade.SQL.SetText(
      "/*PRG #4486*/\nSELECT DESCRICAO FROM korva_ven.V_PROPRIEDADE_RURAL "
      "WHERE ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL AND ID_ENTIDADE = :ID_ENTIDADE");
  propriedade.ParamByName("ID_PROPRIEDADE_RURAL").SetValue(nota.FieldByName("ID_PROPRIEDADE_RURAL").Value());
  propriedade.ParamByName("ID_ENTIDADE").SetValue(entidade);
  propriedade.Open();
  // When no property matches, the description is cleared, so the name of an earlier property does
  // not stay beside the new code. The code itself is kept and no message is given.
  nota.FieldByName("DESCRICAO").SetValue(propriedade.IsEmpty() ? Variant::Null() : propriedade.Fields(0).Value());
}

void TF_Nota_Avulsa_Detalhe::b_categoriaClick(TObject* /*Sender*/) {
  Focaliza(DBEdit17);
  Escolhe(*this, DBEdit17, "SEQUENCIAL_CATEGORIA_PEDIDO",
          PesquisaGlobal(kSqlPesquisaCategoria, 2, false, {{"CODIGO_EMPRESA", Nota().FieldByName("CODIGO_EMPRESA").Value()}}));
}

void TF_Nota_Avulsa_Detalhe::b_pedidoClick(TObject* /*Sender*/) {
  Focaliza(DBEditPedido);
  Escolhe(*this, DBEditPedido, "NUMERO_PEDIDO",
          PesquisaGlobal(kSqlPesquisaPedido, 2, false, {{"CODIGO_EMPRESA", Nota().FieldByName("CODIGO_EMPRESA").Value()}}));
}

// Looks up the typed order and copies its issue date, key and romaneio to the note. The number is
// trimmed both in the blank test and in the query, so surrounding spaces do not make an order look
// missing.
void TF_Nota_Avulsa_Detalhe::DBEditPedidoExit(TObject* /*Sender*/) {
  data::Query& nota = Nota();
  if (!Editando() || Trim(nota.FieldByName("NUMERO_PEDIDO").AsString()).empty()) return;
  data::Query pedido("Data_Base");
  pedido.Name = "Q_PedidoNota";
  pedido.SQL.SetText(
      "/*PRG #4486*/\nSELECT DATA_EMISSAO, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO FROM korva_ven.PEDIDO "
      "WHERE NUMERO_PEDIDO = :NUMERO_PEDIDO AND CODIGO_EMPRESA = :CODIGO_EMPRESA AND SITUACAO NOT IN ('F', 'C', 'R')");
  pedido.ParamByName("NUMERO_PEDIDO").SetAsString(Trim(nota.FieldByName("NUMERO_PEDIDO").AsString()));
  pedido.ParamByName("CODIGO_EMPRESA").SetValue(nota.FieldByName("CODIGO_EMPRESA").Value());
  pedido.Open();
  // An unknown, finished or foreign order brings the user back to the edit and returns before the
  // three order fields are written. There is no Abort, so a caller such as Escolhe carries on
  // normally.
  if (pedido.IsEmpty()) {
    MessageDlg("Pedido inexistente!", mtError, {mbOK});
    Focaliza(DBEditPedido);
    return;
  }
  nota.FieldByName("EMISSAO_PEDIDO").SetValue(pedido.FieldByName("DATA_EMISSAO").Value());
  nota.FieldByName("SEQUENCIAL_PEDIDO").SetValue(pedido.FieldByName("SEQUENCIAL_PEDIDO").Value());
  nota.FieldByName("SEQUENCIAL_ROMANEIO").SetValue(pedido.FieldByName("SEQUENCIAL_ROMANEIO").Value());
}

void TF_Nota_Avulsa_Detalhe::b_moedaClick(TObject* /*Sender*/) {
  Focaliza(DBEdit22);
  Escolhe(*this, DBEdit22, "CODIGO_INDICE", PesquisaGlobal(kSqlPesquisaIndice, 2, false, {}));
}

// Only refreshes the description. A code that is not found shows no description and is not refused
// here; the payment condition and collection type handlers work the same way.
void TF_Nota_Avulsa_Detalhe::DBEdit22Exit(TObject* /*Sender*/) {
  if (!Editando()) return;
  Nota().FieldByName("DESCRICAO_INDICE")
      .SetValue(BuscaValor("korva_fin.indice", "DESCRICAO", "CODIGO_INDICE", "", Nota().FieldByName("CODIGO_INDICE").Value()));
}

void TF_Nota_Avulsa_Detalhe::b_condicaoClick(TObject* /*Sender*/) {
  Focaliza(DBEdit16);
  Escolhe(*this, DBEdit16, "CODIGO_CONDICAO_PAGAMENTO", PesquisaGlobal(kSqlPesquisaCondicao, 2, false, {}));
}

void TF_Nota_Avulsa_Detalhe::DBEdit16Exit(TObject* /*Sender*/) {
  if (!Editando()) return;
  Nota().FieldByName("DESCRICAO_CONDICAO_PAGAMENTO")
      .SetValue(BuscaValor("korva_ven.condicao_pagamento", "DESCRICAO", "CODIGO_CONDICAO_PAGAMENTO", "",
                           Nota().FieldByName("CODIGO_CONDICAO_PAGAMENTO").Value()));
}

void TF_Nota_Avulsa_Detalhe::b_especieClick(TObject* /*Sender*/) {
  Focaliza(DBEdit20);
  Escolhe(*this, DBEdit20, "ID_ESPECIE_COBRANCA", PesquisaGlobal(kSqlPesquisaEspecieCobranca, 2, true, {}));
}

void TF_Nota_Avulsa_Detalhe::DBEdit20Exit(TObject* /*Sender*/) {
  if (!Editando()) return;
  Nota().FieldByName("DESCRICAO_ESPECIE_COBRANCA")
      .SetValue(BuscaValor("korva_fin.especie_cobranca", "DESCRICAO", "ID_ESPECIE_COBRANCA", "",
                           Nota().FieldByName("ID_ESPECIE_COBRANCA").Value()));
}

void TF_Nota_Avulsa_Detalhe::b_transportadoraClick(TObject* /*Sender*/) {
  Focaliza(DBEdit11);
  Escolhe(*this, DBEdit11, "SEQUENCIAL_TRANSPORTADORA", PesquisaGlobal(kSqlPesquisaTransportadora, 2, true, {}));
}

// The carrier is optional: its name is refreshed in every case, but the check on its entity
// applies only when one is given.
void TF_Nota_Avulsa_Detalhe::DBEdit11Exit(TObject* /*Sender*/) {
  if (!Editando()) return;
  data::Query& nota = Nota();
  const Variant transportadora = nota.FieldByName("SEQUENCIAL_TRANSPORTADORA").Value();
  nota.FieldByName("RAZAO_SOCIAL_TRANSPORTADORA")
      .SetValue(BuscaValor("korva_ven.transportadora", "RAZAO_SOCIAL", "SEQUENCIAL_TRANSPORTADORA", "", transportadora));
  // Null and 0 both mean no carrier. Returning here avoids looking up an entity that does not
  // exist and reporting it as inactive.
  if (Numero(transportadora) == 0) return;
  const double entidade =
      Numero(BuscaValor("korva_ven.transportadora", "ID_ENTIDADE", "SEQUENCIAL_TRANSPORTADORA", "", transportadora));
  if (EntidadeAtiva(entidade) == 0) {
    MessageDlg("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ",
               mtError, {mbOK});
    Abort();
  }
}

void TF_Nota_Avulsa_Detalhe::btnportoEmbarqueClick(TObject* /*Sender*/) {
  Focaliza(DBEditporto);
  Escolhe(*this, DBEditporto, "SEQUENCIAL_PORTO", PesquisaGlobal(kSqlPesquisaPorto, 1, true, {}));
}

// Tests the text in the edit rather than the field, so a blank edit skips the lookup. An unknown
// port gives an empty description without a message.
void TF_Nota_Avulsa_Detalhe::DBEditportoExit(TObject* /*Sender*/) {
  if (Trim(DBEditporto->Text()).empty() || !Editando()) return;
  Nota().FieldByName("DESC_PORTO")
      .SetValue(BuscaValor("korva_ven.porto", "DESCRICAO", "SEQUENCIAL_PORTO", "", Nota().FieldByName("SEQUENCIAL_PORTO").Value()));
}

void TF_Nota_Avulsa_Detalhe::B_pesqCodigoAtividadeClick(TObject* /*Sender*/) {
  Focaliza(DBCodigoAtividade);
  const Variant codigo = F_PesquisaGlobal2->Open(kSqlPesquisaAtividade, 1, 1, 1, pgWordSearch);
  // The chosen code is written as text. A null choice is passed on unconverted, because Escolhe
  // recognises a cancelled search by null and a converted value could be taken as a choice.
  Escolhe(*this, DBCodigoAtividade, "CODIGO_ATIVIDADE_SERVICO",
          codigo.IsNull() ? codigo : Variant(codigo.AsString()));
}

// A blank activity is accepted, but a typed one has to exist: the description is written first, so
// an unknown code clears the old one, and then the warning and Abort follow.
void TF_Nota_Avulsa_Detalhe::DBCodigoAtividadeExit(TObject* /*Sender*/) {
  if (Trim(DBCodigoAtividade->Text()).empty() || !Editando()) return;
  const Variant descricao = BuscaValor("korva_mat.codigo_atividade", "DESCRICAO", "CODIGO_ATIVIDADE", "",
                                       Nota().FieldByName("CODIGO_ATIVIDADE_SERVICO").Value());
  Nota().FieldByName("DESCRICAO_COD_ATIVIDADE").SetValue(descricao);
  if (descricao.IsNullOrEmpty()) {
    MessageDlg("Código Atividade não cadastrado!", mtWarning, {mbOK});
    Abort();
  }
}

}  // namespace korva::invoicing
