#pragma once
// The NF-e writer: the TX2 of one note from its tag queries, in the order the document service
// expects the blocks (note, referenced documents, billing, export, contingent observation,
// authorised XML readers, items with their import, export and fuel groups, payments and the
// intermediary, e-mail lines), and the stored copy in korva_nfe.nota_fiscal.arquivo_tx2.
//
// The manager owns one writer and keeps its context current: the environment caption of the
// last status read, the printer the user chose, its progress log and the setter that puts a
// note back to typing. The queries stay prepared between notes.
#include <functional>
#include <cstdint>
#include <set>
#include <string>

#include "edoc/tx2/tnfe.h"
#include "platform/base/datetime.h"
#include "platform/base/variant.h"
#include "platform/data/query.h"
#include "platform/ui/types.h"

namespace korva::edoc {

struct TContextoTX2NFe {
  // Caption of the environment label after the last NF-e status read ("Produção",
  // "Homologação"); its first letter, upper-cased, is the environment ("P" when empty).
  std::string ambiente;
  // Environment read from the last NFC-e status answer; the payments fall back on it when the
  // caption above is empty.
  std::string ambienteNFCe;
  // The printer the service prints the DANFE on; empty for the service's default printer.
  std::string impressoraEdoc;
  // The manager's progress log; unassigned, nothing is logged.
  std::function<void(const std::string& texto, TColor cor)> exibirLog;
  // Puts a note back to typing (situation D) when a payment code is refused.
  std::function<void(int idNota)> setarSituacaoNFeDigitacao;
};

class TMontadorTX2NFe {
 public:
  explicit TMontadorTX2NFe(TContextoTX2NFe contexto = {});
  TMontadorTX2NFe(const TMontadorTX2NFe&) = delete;
  TMontadorTX2NFe& operator=(const TMontadorTX2NFe&) = delete;

  TContextoTX2NFe contexto;

  // Writes the note's TX2 into nota.NFe ("INCLUIR" to "SALVAR"), sets nota.chave_acesso and
  // stores the text in arquivo_tx2. Raises "Atenção! A Chave de acesso não foi gerada
  // corretamente!", the series and inbound-category refusals, and the queries' database errors;
  // a refused payment code logs in red, puts the note back to typing and aborts silently.
  void MontarTX2NFe(TNFe& nota);

  // The e-mail lines of the note (billing addresses of the destination and of the carrier).
  void montarEmailTX2NFe(TNFe& nota);
  // The same for a service note: ";" between addresses, its own subject and text, no PDF line.
  void montarEmailTX2NFSe(TNFe& nota);

  // Inbound notes (tpNF 0) only: refuses a stock entry whose category moves no stock and has no
  // reversal movement type.
  void validarCategoriaNotaEntrada(int idNota, int tpNF);

  // Stores the note's whole text in korva_nfe.nota_fiscal.arquivo_tx2; a database error here is
  // ignored (the copy never stops a send). Also used by the service-note writer.
  void gravarArquivoTX2(const TNFe& nota);

  // The moment a technical note comes into force (korva_pdv.DataVigenciaNotaTecnica).
  TDateTime dataVigenciaNotaTecnica(const std::string& notaTecnica, const Variant& empresa,
                                    const std::string& modelo, const std::string& ambiente);

 private:
  struct TDadosNota {
    Variant empresa;
    std::string modelo = "55";
    int tipoDocumento = 0;
    std::string chaveAcesso;
  };

  TDadosNota lerDadosNota(int idNota);
  bool existeCST(data::Query& query, int idNota);
  std::string hashCSRTNota(const TDadosNota& dados);
  void montarNotaTX2(TNFe& nota, const std::string& tipoPessoa);
  void montarItensTX2NFe(TNFe& nota, const TDadosNota& dados);
  // The items of the note that have each item group (import, export, drawback, fuel origin):
  // read once a note, so that an item without a group does not look for it.
  struct TGruposItens {
    std::set<int64_t> di, exportacao, drawback, origemCombustivel;
  };
  TGruposItens lerGruposItens(int idNota);
  // `numeroItem` is the item's place in the item query's order (nItem_H02), from 1.
  void montarItemTX2NFe(StringList& lista, const TGruposItens& grupos, int numeroItem);
  void montarPagamentosTX2NFe(TNFe& nota, const TDadosNota& dados);
  void recusarMeioPagamento(const TNFe& nota, TDateTime inicio, const std::string& ambiente);
  void montarEmail(TNFe& nota, bool nfse);
  void log(const std::string& texto, TColor cor);

  data::Query Q_DadosNota;
  data::Query Q_existeCST900;
  data::Query Q_ExisteCST51;
  data::Query Q_ExisteCSTMonofasica;
  data::Query Q_ParametrosVendas;
  data::Query Q_ParametrosNFe;
  data::Query Q_CategoriaNotaEntrada;
  data::Query Q_CategoriaPedido;
  data::Query Q_DataVigencia;
  data::Query Q_TagsNFe;
  data::Query Q_Referencias[9];
  data::Query Q_TagsNFeFatura;
  data::Query Q_TagsNFeDuplicatas;
  data::Query Q_TagsNFeExportacao;
  data::Query Q_ObsCont;
  data::Query Q_TagsNFeAutorizaXML;
  data::Query Q_TagsNFeItem;
  data::Query Q_GruposItens;
  data::Query Q_TagsNFeItemDI;
  data::Query Q_TagsNFeItemDIAdicoes;
  data::Query Q_TagsNFeItemExportacao;
  data::Query Q_DetExportIndireta;
  data::Query Q_buscaDrawBack;
  data::Query Q_TagsNFeItemIndicadorOrigemCombustivel;
  data::Query Q_TagsNFePagamentoCartao;
  data::Query Q_ParteNFe;
  data::Query Q_Parte_YB;
  data::Query Q_EmailNota;
  data::Query Q_GravarArquivoTX2;
};

}  // namespace korva::edoc
