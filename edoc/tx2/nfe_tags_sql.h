#pragma once
// The SQL of the NF-e writer's tag queries. Every tag query aliases its columns with the official
// field ids of the NF-e layout (element name, "_", reference number) and ends with a key column
// that is never written; the NF-e queries mark it with the comment "Chave - Não gera tag -
// Sempre deixar na ultima coluna".
#include <string>

namespace korva::edoc::sql_tx2 {

// The note: one SELECT per XML layout family (versions 3.x and the others) joined by UNION, both
// with the same columns in the same order. Parameters: id_nota, existeCST900, existeCST51,
// existeCSTMonofasica, impressora_edoc, NAO_ENVIA_TRANSP, AMBIENTE, hashCSRT.
const std::string& TagsNFe();

extern const char* const kExisteCST900;
extern const char* const kExisteCST51;
extern const char* const kExisteCSTMonofasica;
extern const char* const kParametrosVendas;
extern const char* const kParametrosNFe;
extern const char* const kDadosNota;
extern const char* const kCategoriaNotaEntrada;
extern const char* const kCategoriaPedido;

// Referenced documents, in the order the writer runs them (parameter id_nota).
struct TQueryReferencia {
  const char* nome;
  const char* sql;
};
extern const TQueryReferencia kReferencias[9];

extern const char* const kTagsNFeFatura;
extern const char* const kTagsNFeDuplicatas;
extern const char* const kTagsNFeExportacao;
extern const char* const kObsCont;
extern const char* const kTagsNFeAutorizaXML;

// Items of the note, in the order they are numbered (nItem_H02, written by the writer before
// the item's columns). Parameters: id_nota_fiscal, MODELO_DOC, AMBIENTE, EMPRESA.
const std::string& TagsNFeItem();
extern const char* const kTagsNFeItemDI;
extern const char* const kTagsNFeItemDIAdicoes;
extern const char* const kTagsNFeItemExportacao;
extern const char* const kDetExportIndireta;
extern const char* const kBuscaDrawBack;
// The items of the note that have each item group, one row per item and group: import
// declarations ('DI'), direct and indirect exports ('EX'), a drawback number ('DB'), fuel
// origins ('OC').
extern const char* const kGruposItens;
extern const char* const kTagsNFeItemIndicadorOrigemCombustivel;

extern const char* const kTagsNFePagamentoCartao;
extern const char* const kParteNFe;
extern const char* const kParteYB;

extern const char* const kEmailNota;
extern const char* const kGravarArquivoTX2;

}  // namespace korva::edoc::sql_tx2
